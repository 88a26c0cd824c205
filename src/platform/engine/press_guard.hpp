#pragma once

namespace ms::engine {

// Which presses a screen takes. A child's double tap must not land its second
// half on the screen the first half opened: a press counts only on the screen
// it began on, a new screen takes none for a short settle time, and of the
// presses that reach one frame only the first counts (three answer keys hit
// together answer once, with the first).
// Tests drive presses by hand and start with every rule off; a back end that
// takes a player's fingers, mouse and keys uses forPlayers().
struct PressRules {
  float settleSeconds = 0.0f;      // a new screen ignores presses this long (real time)
  bool sameScreen = false;         // a press begun on another screen is dropped
  bool firstPressOfFrame = false;  // later presses of the same frame are dropped

  // 250 ms: a quick double click or double tap lands its second press 80 to
  // 200 ms after the first, and the next screen is up one frame after the
  // first; a deliberate second tap on a new screen comes well after 250 ms.
  static PressRules forPlayers() { return {0.25f, true, true}; }
};

// The bookkeeping behind PressRules: each press is stamped with the screen
// it began on when it comes in, and checked when it is delivered.
class PressGuard {
 public:
  struct Stamp {
    long screen = 0;
  };

  void setRules(PressRules rules) { rules_ = rules; }
  const PressRules& rules() const { return rules_; }

  // A screen change has been asked for: presses from now on began on a
  // screen that will be gone when they are delivered.
  void screenLeaving() { leaving_ = true; }
  void frameBegins() { pressedThisFrame_ = false; }

  // Taken when the press comes in from the player. A press made while a
  // screen change is pending belongs to the screen about to go.
  Stamp stamp() const { return {leaving_ ? -1 : screen_}; }
  // True when a press stamped `s` may be delivered now; counts it if so.
  // Call it only for a press that has found its object.
  bool admit(Stamp s, double realNow) {
    if (rules_.sameScreen && s.screen != screen_) return false;
    if (settling(realNow)) return false;
    if (rules_.firstPressOfFrame && pressedThisFrame_) return false;
    pressedThisFrame_ = true;
    return true;
  }
  // Still inside the settle time of the screen shown since the last load.
  bool settling(double realNow) const {
    return realNow - openedAt_ < static_cast<double>(rules_.settleSeconds);
  }
  // A new screen is up at `realNow`: presses begun before it are stale.
  void loadApplied(double realNow) {
    leaving_ = false;
    ++screen_;
    openedAt_ = realNow;
  }

 private:
  PressRules rules_;
  long screen_ = 0;
  double openedAt_ = -1e9;
  bool leaving_ = false;
  bool pressedThisFrame_ = false;
};

}  // namespace ms::engine
