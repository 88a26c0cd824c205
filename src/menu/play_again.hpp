#pragma once
#include "platform/engine/component.hpp"

namespace ms {

// The score screen's "Play again": a fresh quiz of the level and sum just
// played (the sum is still the chosen one in the store). The finished quiz
// is not offered for continuing afterwards.
class PlayAgain final : public engine::Component {
 public:
  // The button's action.
  void Again();

 private:
  bool pressed_ = false;
};

}  // namespace ms
