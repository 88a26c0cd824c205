#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/headless/harness.hpp"

namespace ms::app {

struct AutoplaySummary {
  int quizzes = 0;
  int right = 0;
  int wrong = 0;
  int timeouts = 0;
  long frames = 0;
  int badScores = 0;     // score screens whose counts did not add up to 10
  bool stopped = false;  // asked to stop before its quizzes were played
  std::string line() const;
};

// A bot that plays the whole game the way a child does: only by pressing what
// is on screen. It picks a level and an operation, answers after a think time
// of 0 to 12 s (so some questions time out), now and then leaves through Menu
// and comes back through Continue, and presses Back on the score screen.
class Autoplay {
 public:
  Autoplay(headless::Harness& harness, std::uint64_t seed);
  // Plays `quizzes` quizzes to their score screens, then quits the game. It
  // quits sooner after `frameLimit` frames, or before the first frame at which
  // `stopAsked` says so.
  AutoplaySummary play(int quizzes, long frameLimit, const std::function<bool()>& stopAsked = {});

 private:
  static constexpr float kFrame = 1.0f / 60.0f;
  void onMenu();
  void onQuiz();
  void onScore();
  bool slotsShown() const;
  std::string answerToPress();
  double nowSeconds() const;
  int draw(int a, int b) { return bot_.range(a, b); }

  headless::Harness& h_;
  engine::SeededRandom bot_;
  AutoplaySummary sum_;
  int lastScene_ = -1;
  double actAt_ = 0;  // when the bot makes its next move in this scene
  bool questionOpen_ = false;
  bool pressedThisQuestion_ = false;
  bool leaveDuringPause_ = false;
  bool wantContinue_ = false;
  int menuStage_ = 0;
};

}  // namespace ms::app
