// A practice round in the real window, its score screen with the stars, and
// the parents' grid of facts behind the progress book.
#include <gtest/gtest.h>

#include <thread>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

constexpr std::uint32_t kGold = 0xFFC83D;
constexpr std::uint32_t kFluentCell = 0x9BE3A8;

// The next question's prompt (never the one just asked), or the score screen.
Match nextQuestionOrScore() {
  // One match covers both outcomes because the cursor only moves forward: the caller can't know
  // which comes next, and waiting for the wrong one would run to the timeout.
  return {"the next question or the score screen", [](const TraceEvent& e) {
            return (e.event == "scene" && e.name == "PracticeScore") ||
                   (e.event == "text" && e.object == "txtVypis");
          }};
}

Match textStarting(std::string object, std::string start) {
  // rfind with position 0 can match only at the very start, so this is a prefix test. The strings
  // are captured by value because the match outlives the parameters.
  return {object + " starting \"" + start + "\"", [object, start](const TraceEvent& e) {
            return e.event == "text" && e.object == object && e.text.rfind(start, 0) == 0;
          }};
}

TEST(PracticeE2e, ARoundAnsweredRightEndsWithStarsAndTheGridShowsTheFactsFluent) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  awaitMainMenu(game);
  game.tap("MainMenu", "btnPractice");
  long shownAt = game.await(scene("Practice")).frame;
  game.await(text("txtDifficulty", "Practice +"));
  // Twenty is a cap, not the round's length: the score scene breaks out of the loop.
  for (int asked = 0; asked < 20; ++asked) {
    const Question q = readQuestion(game, "Practice", shownAt);
    if (asked == 0) {
      EXPECT_EQ(q.prompt, "0 + 0 = ");
    }
    // Slot names double as key names, so rightSlot 0 presses the key "1".
    game.key(kSlots[static_cast<std::size_t>(q.rightSlot)]);
    game.awaitAll(revealShown());
    const TraceEvent next = game.await(nextQuestionOrScore());
    if (next.event == "scene") break;
    // The new prompt's frame; readQuestion needs it to wait until the answers have followed.
    shownAt = next.frame;
  }
  game.awaitAll({shown("star1"), shown("txtTomorrow")});
  const Picture score = game.screenshot("practice-score");
  EXPECT_GT(score.share(placeOf("PracticeScore", "star1"), near(kGold, 20)), 0.2) << "a star";

  game.tap("PracticeScore", "back");
  awaitMainMenu(game);
  game.window().buttonDown(placeOf("MainMenu", "btnParents"));
  // The button has to be held down, which a tap would not do. Progress is awaited after the
  // release, and its event is found even if it came during the hold.
  std::this_thread::sleep_for(std::chrono::milliseconds(2400));
  game.window().buttonUp();
  game.await(scene("Progress"));
  game.tap("Progress", "btnFacts");
  game.await(scene("FactGrid"));
  game.await(text("cell0_0", "0"));
  const Picture grid = game.screenshot("fact-grid");
  EXPECT_GT(grid.share(placeOf("FactGrid", "cell0_0"), near(kFluentCell, 20)), 0.3)
      << "a fluent fact's cell";
  EXPECT_LT(grid.share(placeOf("FactGrid", "cell9_9"), near(kFluentCell, 20)), 0.05)
      << "a fact not seen";
  game.tap("FactGrid", "cell0_0");
  // The match stops before the median's figure, which may differ from run to run.
  game.await(textStarting("txtDetails", "0 + 0 = 0: median"));
}

}  // namespace
}  // namespace ms::e2e
