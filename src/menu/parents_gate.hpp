#pragma once
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

namespace ms {

// The parents' button of the main menu: it opens the progress book only when
// held for two seconds, while a ring around it fills, so a child tapping about
// does not wander in. A short press opens nothing but says how (the hint shows
// for a moment); letting go, or sliding off the button, empties the ring.
class ParentsGate final : public engine::Component {
 public:
  static constexpr float kHoldSeconds = 2.0f;
  static constexpr float kHintSeconds = 2.5f;

  engine::ObjectRef ring;  // carries an image whose fill shows the hold
  engine::ObjectRef hint;  // "Hold for 2 seconds", shown after a short press

  float heldSeconds() const { return held_; }

 private:
  void onPress() override;
  void onFrame() override;
  void showRing();
  void showHint(bool shown);

  bool holding_ = false;
  bool opened_ = false;
  float held_ = 0.0f;
  float hintLeft_ = 0.0f;
};

}  // namespace ms
