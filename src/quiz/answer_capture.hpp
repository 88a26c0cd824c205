#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/finished_quiz.hpp"
#include "quiz/level_rules.hpp"
#include "quiz/quiz_state.hpp"

// What the progress book keeps of a quiz, read from the level's record as the
// child answers: the record itself and the quiz's behaviour are untouched.
namespace ms::quiz {

// The three answers the slots show for the open question, slot 1 to 3.
inline std::array<int, 3> shownAnswers(const LevelRules& level, const QuizState& q) {
  const auto& marks = level.layouts.marks;
  const std::array<int, 3> distractors{q.instance, q.instance2, q.instance3};
  std::array<int, 3> shown = distractors;
  if (q.randomInstance < 0) return shown;
  const auto at = static_cast<std::size_t>(q.randomInstance);
  for (std::size_t slot = 0; slot < shown.size(); ++slot) {
    if (at < marks[slot].size() && marks[slot][at] == 'R') shown[slot] = q.outcome;
  }
  return shown;
}

// The open question as answered: `pressedSlot` 1 to 3, or none after a
// time-out (or a press on no slot); `timeLeft` is the countdown at the answer.
inline AnsweredQuestion answeredQuestion(const LevelRules& level, const QuizState& q,
                                         int pressedSlot, bool right) {
  AnsweredQuestion a;
  a.prompt = q.vypis.value_or("");
  a.shown = shownAnswers(level, q);
  if (pressedSlot >= 1 && pressedSlot <= 3) {
    a.pressed = a.shown[static_cast<std::size_t>(pressedSlot - 1)];
  }
  a.right = right;
  const float from = q.countdownFrom;
  if (from > 0.0f) {
    a.timedOut = q.timeLeft <= 0.0f && pressedSlot == 0;
    a.seconds = std::clamp(from - std::max(q.timeLeft, 0.0f), 0.0f, from);
  } else {
    // No countdown: the clock ran down from 0, and nothing times out.
    a.seconds = std::max(-q.timeLeft, 0.0f);
  }
  return a;
}

// "+", "-", "x" or "/" for a prompt such as "7 * 8 = "; empty for none.
std::string_view operationOf(std::string_view prompt);

// The operation a quiz is filed under: the one all its questions share, or "mix".
std::string quizOperation(const std::vector<AnsweredQuestion>& questions);

// A prompt as a parent reads it: "7 * 8 = " becomes "7 x 8".
std::string factText(std::string_view prompt);

// The finished quiz of a level's record, for the progress book.
FinishedQuiz finishedQuiz(const QuizState& q, int level);

}  // namespace ms::quiz
