#pragma once
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {

// The score screen: the finished quiz's counts and title, from the record of
// the level named by "plus". Once Back has greyed `back`, every frame clears
// "plus" and "Resume" (the finished quiz is not offered again) and removes the
// banner. The finished quiz is kept in the progress book as the screen opens.
class Score final : public engine::Component {
 public:
  engine::ObjectRef txtcor;    // right answers
  engine::ObjectRef txtincor;  // wrong answers and timeouts
  engine::ObjectRef txtdif;    // the quiz title
  engine::ObjectRef back;      // carries the Back button
  int cor = 0;                 // copies of the counts, taken when the screen opens
  int incor = 0;

 private:
  void onStart() override;  // the opening step
  void onFrame() override;  // the Back step
  void Operations();
  void keepInProgressBook(QuizState& q);
};

}  // namespace ms
