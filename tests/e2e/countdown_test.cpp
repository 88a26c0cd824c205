// The quiz countdown a parent chooses, in the real window: behind the
// parents' hold and the progress book, and a quiz with no limit that shows
// no number or bar and lets a question stay open past ten seconds.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

constexpr std::uint32_t kChoiceFace = 0x9ED2F7;  // a countdown choice's face
constexpr std::uint32_t kBarFill = 0x4CC38A;
constexpr std::uint32_t kBarTrack = 0x3C4A5C;

TEST(CountdownE2e, WithNoLimitChosenTheQuizShowsNoCountdownAndNothingTimesOut) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  awaitMainMenu(game);
  game.settle();  // a press on a screen still settling holds nothing
  game.window().buttonDown(placeOf("MainMenu", "btnParents"));
  std::this_thread::sleep_for(std::chrono::milliseconds(2400));
  game.window().buttonUp();
  game.await(scene("Progress"));
  game.tap("Progress", "btnCountdown");
  game.await(scene("Countdown"));
  const Picture fresh = game.screenshot("countdown-choice");
  EXPECT_GT(fresh.share(placeOf("Countdown", "countdown20"), near(kChoiceFace, 20)), 0.5)
      << "a choice on offer keeps its face";

  game.tap("Countdown", "countdownOff");
  game.tap("Countdown", "back");
  game.await(scene("Progress"));
  game.tap("Progress", "back");
  awaitMainMenu(game);
  game.tap("MainMenu", "play1_plus");
  game.awaitAll({scene("Play1"), hidden("txtTime"), hidden("bar"), hidden("barTrack")});
  const std::size_t opened = game.cursor();
  const Picture quiz = game.screenshot("quiz-no-limit");
  const ui::Rect barRect = placeOf("Play1", "barTrack");
  EXPECT_LT(quiz.share(barRect, near(kBarFill, 20)), 0.01) << "no bar";
  EXPECT_LT(quiz.share(barRect, near(kBarTrack, 20)), 0.01) << "no bar's track";
  // Nothing moves on screen, so no frame is drawn to wait for: the game
  // still steps its frames, and a time-out would show the reveal.
  std::this_thread::sleep_for(std::chrono::milliseconds(11500));
  EXPECT_FALSE(game.seenSince(opened, shown("a1"))) << "the question is still open after 11 s";
  EXPECT_EQ(game.textNow("txtInCorrect"), "0");
}

}  // namespace
}  // namespace ms::e2e
