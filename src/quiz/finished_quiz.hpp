#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/progress/journal.hpp"

// A quiz as the game keeps it for the parents, and the book's rows of it.
namespace ms::quiz {

// One question of a finished quiz, as the child saw and answered it.
struct AnsweredQuestion {
  std::string prompt;          // as shown, e.g. "7 * 8 = "
  std::array<int, 3> shown{};  // the three answers, slot 1 to 3
  std::optional<int> pressed;  // the answer pressed; none after a time-out
  bool right = false;
  bool timedOut = false;
  float seconds = 0.0f;  // from the question showing to the answer (or the time-out)
};

// The operations a quiz is filed under: one of the four, or a mix of them.
inline constexpr std::array<std::string_view, 5> kOperations{"+", "-", "x", "/", "mix"};

// A quiz that reached the score screen.
struct FinishedQuiz {
  int level = 0;          // 1 easy, 2 medium, 3 hard
  std::string operation;  // one of kOperations
  int right = 0;
  int wrong = 0;  // time-outs included, as on the score screen
  std::vector<AnsweredQuestion> questions;
  // From the first question showing to the score screen, feedback pauses
  // included and time in the menu left out; 0 when not measured.
  double secondsOnScreen = 0;
};

// The rows the progress book keeps of a finished quiz.
progress::QuizRow bookRow(const FinishedQuiz& quiz);

}  // namespace ms::quiz
