#pragma once
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

namespace ms {

// The score screen's Back press. It greys `back`, which tells the score
// screen to close, gives that closing step the next frame to run, then opens
// the main menu. Not through Menu(): that would offer the finished quiz for
// continuing again.
class ScoreBack final : public engine::Component {
 public:
  engine::ObjectRef back;  // the same Back button the score screen watches

  // The Back button's action.
  void Back();

 private:
  void onFrame() override;

  long pressedInFrame_ = -1;  // -1: not pressed
  bool left_ = false;
};

}  // namespace ms
