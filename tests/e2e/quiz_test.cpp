// A quiz in the real window: choosing a level and a sum, answering by a
// click, a question left to run out, and leaving for the menu and coming back.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

constexpr double kFeedbackSeconds = 1.0;  // the reveal stays this long

std::size_t at(int slot) {
  return static_cast<std::size_t>(slot);
}

std::vector<Match> joined(std::vector<Match> a, const std::vector<Match>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class QuizE2e : public ::testing::Test {
 protected:
  // From the intro to the first question of the default level, Easy addition.
  TraceEvent playEasy() {
    awaitMainMenu(game);
    playPressed = game.tap("MainMenu", "play1_plus");
    return game.await(scene("Play1"));
  }
  double markShare(const Picture& p, const std::string& marker, bool green) {
    return p.share(placeOf("Play1", marker), green ? greenMark : redMark);
  }
  // A reveal lasts a second and a loaded machine may take the picture after
  // it; the picture counts only when the reveal was still on once it was taken.
  std::optional<Picture> revealShot(const std::string& name) {
    Picture p = game.screenshot(name);
    if (!game.seenSince(game.cursor(), hidden("a1"))) return p;
    std::cout << "note: " << name << " was taken after the reveal, its marks go unchecked\n";
    return std::nullopt;
  }

  testsupport::TempFolder dir{"ms-e2e"};
  Game game{dir.path() / "data", dir.path()};
  std::chrono::steady_clock::time_point playPressed;
};

TEST_F(QuizE2e, HardAndTimesThenPlayOpenTheHardMultiplicationQuiz) {
  awaitMainMenu(game);
  game.tap("MainMenu", "hard");
  game.awaitAll({shown("play3_plus"), hidden("play1_plus")});
  game.tap("MainMenu", "btn_x");
  game.tap("MainMenu", "play3_plus");
  const TraceEvent play = game.await(scene("Play3"));
  EXPECT_EQ(play.value, 4);
  game.await(text("txtDifficulty", "Multiplication - Hard"));
  const Question q = readQuestion(game, "Play3", play.frame);
  EXPECT_EQ(operationOf(q.prompt), '*') << q.prompt;

  const Picture shot = game.screenshot("quiz-question");
  for (const std::string& slot : kSlots) {
    EXPECT_GT(shot.share(placeOf("Play3", slot), near(0xFFFFFF)), 0.5) << "answer face " << slot;
  }
}

// A right answer, then a wrong one: the tick (and the cross), the calm reveal
// copies holding the same numbers, and a second later the next question.
TEST_F(QuizE2e, ClickedAnswersAreMarkedRevealedAndASecondLaterTheNextQuestionComes) {
  const TraceEvent play = playEasy();
  const Question first = readQuestion(game, "Play1", play.frame);
  const int right = first.rightSlot;
  const auto clicked = game.tap("Play1", kSlots[at(right)]);
  // The copies stand where the slots stood, with the same numbers.
  game.awaitAll(joined(
      revealShown(),
      {shown(kRightMarkers[at(right)]), sound("audioCorrect", "play"), text("txtCorrect", "1"),
       text("a1", first.answers[0]), text("b1", first.answers[1]), text("c1", first.answers[2])}));
  if (const auto shot = revealShot("feedback-right")) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(markShare(*shot, kRightMarkers[at(i)], true) > 0.1, i == right) << "tick " << i;
      EXPECT_LT(markShare(*shot, kWrongMarkers[at(i)], false), 0.01) << "cross " << i;
    }
  }

  const auto next = game.awaitAll(joined(revealEnded(), {hidden(kRightMarkers[at(right)])}));
  EXPECT_GE(secondsSince(clicked, next.front()), kFeedbackSeconds);
  EXPECT_LT(secondsSince(clicked, next.front()), kFeedbackSeconds + 4);

  const Question second = readQuestion(game, "Play1", next.front().frame);
  const int wrong = (second.rightSlot + 1) % 3;
  game.tap("Play1", kSlots[at(wrong)]);
  game.awaitAll(joined(revealShown(),
                       {shown(kWrongMarkers[at(wrong)]), shown(kRightMarkers[at(second.rightSlot)]),
                        sound("audioUnCorrect", "play"), text("txtInCorrect", "1")}));
  if (const auto shot = revealShot("feedback-wrong")) {
    EXPECT_GT(markShare(*shot, kWrongMarkers[at(wrong)], false), 0.1) << "the cross";
    EXPECT_GT(markShare(*shot, kRightMarkers[at(second.rightSlot)], true), 0.1) << "the tick";
    const int untouched = 3 - wrong - second.rightSlot;
    EXPECT_LT(markShare(*shot, kRightMarkers[at(untouched)], true), 0.01);
    EXPECT_LT(markShare(*shot, kWrongMarkers[at(untouched)], false), 0.01);
  }
}

TEST_F(QuizE2e, AnUnansweredQuestionCountsDownToZeroAndRevealsWithoutMarks) {
  playEasy();
  const std::size_t start = game.cursor();
  TraceEvent zero;
  for (int s = 9; s >= 0; --s) zero = game.await(text("txtTime", std::to_string(s) + "s"));
  EXPECT_GT(secondsSince(playPressed, zero), 9.0);
  game.awaitAll(
      joined(revealShown(), {sound("audioUnCorrect", "play"), text("txtInCorrect", "1")}));
  if (const auto shot = revealShot("timeout")) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_LT(markShare(*shot, kRightMarkers[at(i)], true), 0.01) << "tick " << i;
      EXPECT_LT(markShare(*shot, kWrongMarkers[at(i)], false), 0.01) << "cross " << i;
    }
  }
  game.awaitAll(joined(revealEnded(), {text("txtTime", "10s")}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(game.seenSince(start, shown(kRightMarkers[at(i)]))) << i;
    EXPECT_FALSE(game.seenSince(start, shown(kWrongMarkers[at(i)]))) << i;
  }
}

// Escape presses Menu; Continue comes back to the same quiz with its score.
TEST_F(QuizE2e, EscapeLeavesForTheMenuAndContinueGoesOnWithTheSameQuiz) {
  const TraceEvent play = playEasy();
  const Question first = readQuestion(game, "Play1", play.frame);
  game.tap("Play1", kSlots[at(first.rightSlot)]);
  game.await(text("txtCorrect", "1"));
  game.awaitAll(revealEnded());

  game.key("Escape");
  game.await(press("btnMenu"));
  game.await(scene("MainMenu"));
  game.awaitAll({shown("resume"), shown("game")});
  game.screenshot("main-menu-continue");

  game.tap("MainMenu", "resume");
  const TraceEvent back = game.await(scene("Play1"));
  game.await(text("txtCorrect", "1"));
  const Question next = readQuestion(game, "Play1", back.frame);
  game.tap("Play1", kSlots[at(next.rightSlot)]);
  game.await(text("txtCorrect", "2"));
}

}  // namespace
}  // namespace ms::e2e
