// The music switch survives closing the window and starting the game again.
#include <gtest/gtest.h>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

constexpr std::uint32_t kSwitchOnFace = 0xFFE38F;  // a switch that is on is sunny yellow

// Measures how much of the toggle's laid-out rectangle has the on colour; the checks leave a wide
// gap between on (above 0.3) and off (below 0.02).
double onFace(const Picture& p, const char* toggle) {
  return p.share(placeOf("MainMenu", toggle), near(kSwitchOnFace));
}

TEST(AudioSwitchE2e, MusicSwitchedOffStaysOffAfterTheWindowIsClosedAndTheGameStartsAgain) {
  testsupport::TempFolder dir("ms-e2e");
  const fs::path data = dir.path() / "data";
  {
    // The block ends the first game before the second starts on the same data folder.
    Game game(data, dir.path());
    awaitMainMenu(game);
    game.tap("MainMenu", "toggleOff");
    // Waiting for the pause proves the switch took effect before the window is closed.
    game.await(sound("myAudio", "pause"));
    game.screenshot("main-menu-music-off");
    game.window().close();  // as the close button does
    game.await(quitting());
    EXPECT_EQ(game.process().waitForExit(kPatience), 0) << game.diagnosis();
  }
  const std::string settings = testsupport::readBytes(data / "settings.txt");
  // The newlines on both sides make this match a whole line, so a value such as 10 would not pass.
  EXPECT_NE(settings.find("\nmusicOff=1\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("\nmusicOn=0\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("\nsoundOn=1\n"), std::string::npos) << settings;

  Game again(data, dir.path());
  awaitMainMenu(again);
  again.await(sound("myAudio", "pause"));
  const Picture shot = again.screenshot("main-menu-after-restart");
  EXPECT_GT(onFace(shot, "toggleOff"), 0.3) << "music Off is the chosen switch";
  EXPECT_LT(onFace(shot, "toggle"), 0.02) << "music On is not";
  EXPECT_GT(onFace(shot, "toggleS"), 0.3) << "sound stays on";
  // The screenshot leaves the cursor just past the pause, and the tap returns only once its press
  // is traced, so the check covers everything between the two.
  const std::size_t paused = again.cursor();
  again.tap("MainMenu", "hard");  // a frame or more later
  EXPECT_FALSE(again.seenSince(paused, sound("myAudio", "play"))) << "the music stays quiet";
}

}  // namespace
}  // namespace ms::e2e
