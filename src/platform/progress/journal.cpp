#include "platform/progress/journal.hpp"

namespace ms::progress {

double answeringSeconds(const FinishedQuiz& quiz) {
  double seconds = 0;
  for (const AnsweredQuestion& q : quiz.questions) seconds += q.seconds;
  return seconds;
}

double timeOnScreen(const FinishedQuiz& quiz) {
  return quiz.secondsOnScreen > 0 ? quiz.secondsOnScreen : answeringSeconds(quiz);
}

}  // namespace ms::progress
