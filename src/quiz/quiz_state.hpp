#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "quiz/finished_quiz.hpp"

namespace ms {

// The quiz of one level: it lives as long as the game (its engine), outside
// any scene, so a quiz can be left and continued and the score screen can
// read it.
// An empty optional string is "no text", which equals no literal.
struct QuizState {
  int randomInstance = -1;  // layout index of the open question; -1 = none drawn
  float timeLeft = 10.0f;
  // The countdown the open question started from. 0: it has none, and
  // `timeLeft` runs on below 0 from 0, so the time taken is still measured.
  float countdownFrom = 10.0f;
  std::optional<std::string> selectedAnswer;
  std::string selectedChoice = "n";  // "y" while a press waits to be judged
  int correctAnswers = 0;
  int incorrectAnswers = 0;
  int first_value = 0;
  int second_value = 0;
  int temp = 0;
  int outcome = 0;
  int instance = 0;
  int instance2 = 0;
  int instance3 = 0;
  int oper = 0;
  std::optional<std::string> vypis;
  std::optional<std::string> text;
  // The questions answered so far, for the progress book once the score
  // screen opens; a quiz left and never finished is never kept.
  std::vector<quiz::AnsweredQuestion> answered;
  // Real seconds the quiz's scene has been on screen, feedback pauses
  // included: what a parent counts as time spent practising.
  double secondsOnScreen = 0;
};

// The record of a practice round: a fourth, kept apart from the three levels'.
inline constexpr int kPracticeLevel = 4;

// The game's record of level 1, 2 or 3; nullptr for any other value (the
// countdown bar and the score screen pick a level from a stored number).
QuizState* quizRecord(engine::Engine& game, int level);
// The record a round of `level` plays in: the three levels' and practice's.
QuizState* roundRecord(engine::Engine& game, int level);

}  // namespace ms
