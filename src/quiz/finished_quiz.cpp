/*
 * Copies a finished quiz into a row for the progress book, keeping the questions in order.
 */
#include "quiz/finished_quiz.hpp"

namespace ms::quiz {

progress::QuizRow bookRow(const FinishedQuiz& quiz) {
  progress::QuizRow row;
  row.level = quiz.level;
  row.operation = quiz.operation;
  row.right = quiz.right;
  row.wrong = quiz.wrong;
  row.secondsOnScreen = quiz.secondsOnScreen;
  row.questions.reserve(quiz.questions.size());
  for (const AnsweredQuestion& q : quiz.questions) {
    // Values go in by position, so their order must follow the row's question type.
    row.questions.push_back({q.prompt, q.shown, q.pressed, q.right, q.timedOut, q.seconds});
  }
  return row;
}

}  // namespace ms::quiz
