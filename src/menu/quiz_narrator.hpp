#pragma once
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

namespace ms {

// Says the quiz aloud for a screen reader, from the level's record as the
// controller leaves it each frame: each question as it opens, the result of
// each answer (a time-out is a wrong one), and the countdown at 5 and at 0
// seconds when the countdown shows. Built after the controller, so it sees the frame's judgement.
class QuizNarrator final : public engine::Component {
 public:
  int level = 1;
  // The countdown's text: the seconds are said only while it shows (a round
  // without a countdown on screen has none to tell).
  engine::ObjectRef countdown;

 private:
  void onFrame() override;

  int answered_ = 0;         // answers counted when the last result was said
  int right_ = 0;            // ... of them right
  int saidQuestionAt_ = -1;  // answers counted when the open question was said
  std::string countdown_;    // the countdown as last seen
  bool started_ = false;
};

}  // namespace ms
