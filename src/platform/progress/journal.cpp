/*
 * Works out how long a quiz took, with the summed question times standing in for an unmeasured
 * screen time.
 */
#include "platform/progress/journal.hpp"

namespace ms::progress {

double answeringSeconds(const QuizRow& quiz) {
  double seconds = 0;
  for (const AnswerRow& q : quiz.questions) seconds += q.seconds;
  return seconds;
}

double timeOnScreen(const QuizRow& quiz) {
  return quiz.secondsOnScreen > 0 ? quiz.secondsOnScreen : answeringSeconds(quiz);
}

}  // namespace ms::progress
