// A child's double click (or double tap) with the real mouse: the second
// click lands on the screen the first one opened, where another target sits
// under the same point. It must press nothing there.
#include <gtest/gtest.h>

#include <thread>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

constexpr int kQuickDoubleClickMs = 120;

// Double clicks `object` of `fromScene`; `toScene` opens and takes no press.
void doubleClickOpens(Game& game, const std::string& fromScene, const std::string& object,
                      const std::string& toScene) {
  SCOPED_TRACE(fromScene + " " + object);
  game.settle();
  game.window().doubleTap(placeOf(fromScene, object), kQuickDoubleClickMs);
  game.await(press(object));
  game.await(scene(toScene));
  const std::size_t opened = game.cursor();
  // Well past both clicks and the frame that would take a press.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  const Match anyPress{"any press", [](const TraceEvent& e) { return e.event == "press"; }};
  EXPECT_FALSE(game.seenSince(opened, anyPress))
      << "the second click pressed something on " << toScene << "\n"
      << game.diagnosis();
}

void answerAll(Game& game, long questionAt) {
  for (int i = 0; i < 10; ++i) {
    const Question q = readQuestion(game, "Play1", questionAt);
    const std::string& key = kSlots[static_cast<std::size_t>(q.rightSlot)];
    game.key(key);
    game.await(press(key));
    game.awaitAll(revealShown());
    if (i < 9) questionAt = game.awaitAll(revealEnded()).front().frame;
  }
}

TEST(DoubleClickE2e, TheSecondClickPressesNothingOnTheScreenTheFirstOpened) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  awaitMainMenu(game);
  // Music and sound off, so a stray press on their On switches would show.
  game.tap("MainMenu", "toggleOff");
  game.tap("MainMenu", "toggleSOff");

  doubleClickOpens(game, "MainMenu", "play1_plus", "Play1");  // over answer 1
  doubleClickOpens(game, "Play1", "btnMenu", "MainMenu");
  doubleClickOpens(game, "MainMenu", "resume", "Play1");  // over answer 2
  answerAll(game, game.events().back().frame);
  game.await(scene("Score"));
  doubleClickOpens(game, "Score", "back", "MainMenu");  // over the music's On

  game.settle();
  game.window().buttonDown(placeOf("MainMenu", "btnParents"));
  game.await(scene("Progress"), std::chrono::seconds(10));
  game.window().buttonUp();
  doubleClickOpens(game, "Progress", "back", "MainMenu");  // over the sound's On
}

// The parents' button with the real mouse: held, then slid off, it opens
// nothing; a short click says how to open it.
TEST(DoubleClickE2e, TheParentsButtonLetsGoWhenTheMouseSlidesOffIt) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  awaitMainMenu(game);
  game.tap("MainMenu", "btnParents");
  game.await(shown("lblHoldHint"));
  game.window().buttonDown(placeOf("MainMenu", "btnParents"));
  game.await(shown("ringParents"));
  game.window().tap(placeOf("MainMenu", "title"));  // slides off, then lets go there
  game.await(hidden("ringParents"));
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  EXPECT_FALSE(game.seenSince(0, scene("Progress"))) << game.diagnosis();
}

}  // namespace
}  // namespace ms::e2e
