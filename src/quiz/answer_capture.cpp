/*
 * Turns a finished quiz into the form the progress book files, reading the operation back out of
 * the prompts' text.
 */
#include "quiz/answer_capture.hpp"

#include <array>
#include <utility>

#include "quiz/level_rules.hpp"

namespace ms::quiz {
namespace {

// The prompt's operator texts and the progress book's names for them.
constexpr std::array<std::string_view, 4> kFiledAs{"+", "-", "x", "/"};
// The two lists are paired by index; this checks their lengths, so their order must be kept in
// step by hand.
static_assert(kFiledAs.size() == kOperatorTexts.size());

}  // namespace

std::string_view operationOf(std::string_view prompt) {
  for (std::size_t i = 0; i < kOperatorTexts.size(); ++i) {
    if (prompt.find(kOperatorTexts[i]) != std::string_view::npos) return kFiledAs[i];
  }
  return {};
}

std::string quizOperation(const std::vector<AnsweredQuestion>& questions) {
  if (questions.empty()) return "mix";
  const std::string_view first = operationOf(questions.front().prompt);
  for (const AnsweredQuestion& q : questions) {
    if (operationOf(q.prompt) != first) return "mix";
  }
  // Prompts that all lack a known operator agree on an empty name, which is filed as a mix too.
  return first.empty() ? "mix" : std::string(first);
}

std::string factText(std::string_view prompt) {
  // "7 * 8 = " loses its tail and becomes "7 x 8".
  std::string text(prompt);
  while (!text.empty() && (text.back() == ' ' || text.back() == '=')) text.pop_back();
  if (const auto star = text.find(" * "); star != std::string::npos) text[star + 1] = 'x';
  return text;
}

FinishedQuiz finishedQuiz(const QuizState& q, int level) {
  FinishedQuiz quiz;
  quiz.level = level;
  quiz.right = q.correctAnswers;
  quiz.wrong = q.incorrectAnswers;
  quiz.questions = q.answered;
  quiz.secondsOnScreen = q.secondsOnScreen;
  // Reads the copied questions, so it must follow their assignment; before it, the list is empty
  // and gives "mix".
  quiz.operation = quizOperation(quiz.questions);
  return quiz;
}

}  // namespace ms::quiz
