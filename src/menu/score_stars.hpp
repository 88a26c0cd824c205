#pragma once
#include <array>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

namespace ms {

// The stars under the score card: three for 9 or 10 right answers, two for 6
// to 8, one for 1 to 5, and at 0 three empty outlines (never a sad face).
// They rise into place, one a moment after the other, as the screen opens.
class ScoreStars final : public engine::Component {
 public:
  static constexpr float kRiseSeconds = 0.35f;
  static constexpr float kStagger = 0.12f;  // between one star's rise and the next
  static constexpr int kRisePixels = 40;

  std::array<engine::ObjectRef, 3> stars;  // left to right, each with an image

  static int starsFor(int rightAnswers);
  int earned() const { return earned_; }

 private:
  void onStart() override;
  void onFrame() override;

  int earned_ = 0;
  float age_ = 0.0f;
  std::array<int, 3> restY_{};
  bool settled_ = false;
};

}  // namespace ms
