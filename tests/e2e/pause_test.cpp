// The game put away: a minimised window stops the countdown and the music and
// draws nothing; restored, the quiz goes on where it was.
#include <gtest/gtest.h>

#include <thread>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

constexpr double kAwaySeconds = 3.0;

TEST(PauseE2e, AMinimisedQuizStandsStillAndGoesOnWhereItWasWhenRestored) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  awaitMainMenu(game);
  const auto playPressed = game.tap("MainMenu", "play1_plus");
  game.await(scene("Play1"));
  game.await(text("txtTime", "8s"));

  game.window().minimise();
  const TraceEvent away = game.awaitAll({paused(), sound("myAudio", "pause")}).front();
  const std::size_t minimised = game.cursor();
  std::this_thread::sleep_for(std::chrono::duration<double>(kAwaySeconds));
  for (const char* event : {"frame", "text", "shown", "hidden", "scene"}) {
    EXPECT_FALSE(game.seenSince(minimised,
                                {event, [event](const TraceEvent& e) { return e.event == event; }}))
        << "a " << event << " event while minimised";
  }

  game.window().restore();
  const TraceEvent back = game.awaitAll({resumed(), sound("myAudio", "unpause")}).front();
  EXPECT_GE(secondsSince(away.seenAt, back), kAwaySeconds);
  // The countdown goes on from where it stood, not a few seconds further.
  game.await(drawn());
  const TraceEvent next = game.await({"the countdown's next second", [](const TraceEvent& e) {
                                        return e.event == "text" && e.object == "txtTime";
                                      }});
  EXPECT_TRUE(next.text == "8s" || next.text == "7s") << next.text;
  const Picture shot = game.screenshot("quiz-after-restore");
  EXPECT_GT(shot.share(placeOf("Play1", "1"), near(0xFFFFFF)), 0.5) << "the quiz is drawn again";
  const TraceEvent zero = game.await(text("txtTime", "0s"));
  EXPECT_GT(secondsSince(playPressed, zero), 9.0 + kAwaySeconds) << "the pause did not count";
}

}  // namespace
}  // namespace ms::e2e
