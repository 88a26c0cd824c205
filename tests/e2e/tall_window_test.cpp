// A desktop window taller than 9:16 is filled by the game from top to foot:
// the top row sits where a 9:16 picture would have left a band of background,
// and a click there presses what is drawn there.
#include <gtest/gtest.h>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

constexpr int kWindowW = 450, kWindowH = 975;  // a 20:9 phone's shape, on the 1000-high screen

double shareIn(const Picture& shot, int x0, int y0, int x1, int y1,
               const std::function<bool(const Rgb&)>& pass) {
  int all = 0, passed = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x, ++all) passed += pass(shot.at(x, y)) ? 1 : 0;
  }
  return all ? static_cast<double>(passed) / all : 0.0;
}

TEST(TallWindowE2e, TheTopRowFillsWhatWasABandAndTakesTheClick) {
  testsupport::TempFolder dir("ms-e2e");
  GameSetup setup;
  setup.extraArgs = {"--window", std::to_string(kWindowW) + "x" + std::to_string(kWindowH)};
  Game game(dir.path() / "data", dir.path(), setup);
  awaitMainMenu(game);
  ASSERT_EQ(game.window().width(), kWindowW);
  ASSERT_EQ(game.window().height(), kWindowH);
  const Picture shot = game.screenshot("tall-window-main-menu");
  const double scale = static_cast<double>(kWindowW) / kCanvasW;
  const int band = static_cast<int>((kWindowH - kCanvasH * scale) / 2);
  const ui::Rect practice = placeOf("MainMenu", "btnPractice");
  // The left end of the Practice button's face, clear of its text: green,
  // inside the band a 9:16 picture would have left empty.
  const int left = static_cast<int>((practice.x + 20) * scale);
  const int top = static_cast<int>((practice.y + 40) * scale);
  ASSERT_LT(top + 20, band);
  EXPECT_GT(shareIn(shot, left, top, left + 8, top + 20, near(0x46B978, 30)), 0.5)
      << "the Practice button at the top of the window";
  // The banner keeps to the foot: its words in what would be the lower band.
  EXPECT_LT(shareIn(shot, 0, kWindowH - band + 10, kWindowW, kWindowH - 10, near(0xFFF6E5, 6)),
            0.95)
      << "the banner at the window's foot";
  // A click on the drawn Practice button, given as the canvas point a 9:16
  // fit maps to that window point.
  const CanvasFit fit = CanvasFit::of(kWindowW, kWindowH);
  const int cx = static_cast<int>((left + 4 - fit.offsetX) / fit.scale);
  const int cy = static_cast<int>((top + 10 - fit.offsetY) / fit.scale);
  game.settle();
  game.window().tap(ui::Rect{cx - 1, cy - 1, 2, 2});
  game.await(press("btnPractice"));
}

}  // namespace
}  // namespace ms::e2e
