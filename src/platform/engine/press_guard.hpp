#pragma once
#include <optional>

namespace ms::engine {

// When a press began, in seconds on the engine's event clock (see
// Engine::setEventClock): the back end's stamp of the finger, mouse button
// or key going down. Empty when the source gives none (a test's press, a
// screen reader's): the press then counts as made when it is delivered.
using PressTime = std::optional<double>;

// Which presses a screen takes. A child's double tap must not land its second
// half on the screen the first half opened: a press counts only on the screen
// it began on, a new screen takes none for a short settle time, and of the
// presses that reach one frame only the first counts (three answer keys hit
// together answer once, with the first).
// Tests drive presses by hand and start with every rule off; a back end that
// takes a player's fingers, mouse and keys uses forPlayers().
struct PressRules {
  float settleSeconds = 0.0f;      // a new screen ignores presses begun this long after it shows
  bool sameScreen = false;         // a press begun on another screen is dropped
  bool firstPressOfFrame = false;  // later presses of the same frame are dropped

  // 250 ms: a quick double click or double tap lands its second press 80 to
  // 200 ms after the first, and the next screen is up one frame after the
  // first; a deliberate second tap on a new screen comes well after 250 ms.
  // It is counted in the time the presses happened, never in the time a
  // frame got round to them: a frame stalled by a busy phone must not let
  // the second half of a double tap through.
  static PressRules forPlayers() { return {0.25f, true, true}; }
};

// The bookkeeping behind PressRules: each press is stamped with the screen
// it began on and the time it began when it comes in, and checked when it is
// delivered. Times are on the event clock, the screen's among them.
class PressGuard {
 public:
  struct Stamp {
    long screen = 0;
    PressTime at;
  };

  void setRules(PressRules rules) { rules_ = rules; }
  const PressRules& rules() const { return rules_; }

  // A screen change has been asked for: presses from now on began on a
  // screen that will be gone when they are delivered.
  void screenLeaving() { leaving_ = true; }
  void frameBegins() { pressedThisFrame_ = false; }

  // Taken when the press comes in from the player. A press made while a
  // screen change is pending belongs to the screen about to go.
  Stamp stamp(PressTime at) const { return {leaving_ ? -1 : screen_, at}; }
  // True when a press stamped `s` may be delivered at `eventNow`; counts it
  // if so. Call it only for a press that has found its object.
  bool admit(Stamp s, double eventNow) {
    if (rules_.sameScreen && s.screen != screen_) return false;
    if (settling(s.at.value_or(eventNow))) return false;
    if (rules_.firstPressOfFrame && pressedThisFrame_) return false;
    pressedThisFrame_ = true;
    return true;
  }
  // A press begun at `at` began inside the settle time of the screen shown
  // since the last load, or before that screen was up at all.
  bool settling(double at) const {
    return at - shownAt_ < static_cast<double>(rules_.settleSeconds);
  }
  // A new screen is built at `eventNow`: presses begun before it are stale.
  void loadApplied(double eventNow) {
    leaving_ = false;
    ++screen_;
    shownAt_ = eventNow;
  }
  // That screen's first frame is drawn at `eventNow`: its settle time counts
  // from here, as a slow first frame leaves the old picture in the child's
  // view until then.
  void screenShown(double eventNow) { shownAt_ = eventNow; }

 private:
  PressRules rules_;
  long screen_ = 0;
  double shownAt_ = -1e9;
  bool leaving_ = false;
  bool pressedThisFrame_ = false;
};

}  // namespace ms::engine
