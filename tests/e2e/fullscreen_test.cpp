// --fullscreen draws the whole game over the screen and takes clicks, with a
// window manager on the display and without one. Built into both e2e
// programs: the one whose display has a window manager and the one without.
#include <gtest/gtest.h>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

#ifdef MS_XVFB_WINDOW_MANAGER
#define MS_FULLSCREEN_SUITE FullscreenWithWindowManagerE2e
#else
#define MS_FULLSCREEN_SUITE FullscreenWithoutWindowManagerE2e
#endif

constexpr int kScreenW = 1200, kScreenH = 1000;  // the private Xvfb's screen

TEST(MS_FULLSCREEN_SUITE, TheMenuFillsTheScreenAndTakesClicks) {
  testsupport::TempFolder dir("ms-e2e");
  GameSetup setup;
  setup.extraArgs = {"--fullscreen"};
  Game game(dir.path() / "data", dir.path(), setup);
  awaitMainMenu(game);
  EXPECT_EQ(game.window().width(), kScreenW);
  EXPECT_EQ(game.window().height(), kScreenH);
  const Picture shot = game.screenshot(
#ifdef MS_XVFB_WINDOW_MANAGER
      "fullscreen-with-window-manager"
#else
      "fullscreen-without-window-manager"
#endif
  );
  EXPECT_GT(shot.share(placeOf("MainMenu", "play1_plus"), near(0x46B978)), 0.5)
      << "the green Play button where the screen's canvas puts it";
  EXPECT_GT(shot.share(placeOf("MainMenu", "hard"), near(0xFFB3A7)), 0.5) << "the coral Hard";
  game.tap("MainMenu", "hard");
  game.await(shown("play3_plus"));
}

}  // namespace
}  // namespace ms::e2e
