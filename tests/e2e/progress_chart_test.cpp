// The parents' chart in the real window over a book the bot filled: every
// bar with its right answers over it and its level's mark under it, the
// bars in their levels' shades, and the legend.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

constexpr std::uint32_t kEasyShade = 0x4CC38A;
constexpr std::uint32_t kHardShade = 0x1B6B3C;

// The chart's whole area, all five rows.
ui::Rect chartArea() {
  const ui::Rect first = placeOf("Progress", "chart0");
  const ui::Rect last = placeOf("Progress", "chart4");
  return {first.x, first.y, first.w, last.y + last.h - first.y};
}

TEST(ProgressChartE2e, EachBarShowsItsRightAnswersAndItsLevel) {
  testsupport::TempFolder dir("ms-e2e");
  const fs::path data = dir.path() / "data";
  {
    testsupport::ChildLaunch launch;
    launch.command = {kGameBinary.string(), "--headless", "--autoplay", "60", "--seed", "3",
                      "--data-dir",         data.string()};
    launch.output = dir.path() / "bot.txt";
    testsupport::ChildProcess bot(launch);
    ASSERT_EQ(bot.finishWithin(std::chrono::seconds(120)), 0);
  }
  Game game(data, dir.path());
  awaitMainMenu(game);
  game.settle();  // a press on a screen still settling holds nothing
  game.window().buttonDown(placeOf("MainMenu", "btnParents"));
  std::this_thread::sleep_for(std::chrono::milliseconds(2400));
  game.window().buttonUp();
  game.await(scene("Progress"));
  game.awaitAll({shown("rights0_0"), shown("level0_0"), shown("rights4_0")});
  EXPECT_FALSE(game.textNow("rights0_0").empty());
  const Picture chart = game.screenshot("progress-chart");
  EXPECT_GT(chart.share(chartArea(), near(kEasyShade, 16)), 0.002) << "Easy bars";
  EXPECT_GT(chart.share(chartArea(), near(kHardShade, 16)), 0.002) << "Hard bars";
  EXPECT_EQ(game.textNow("legendLevel3"), "Hard");
}

}  // namespace
}  // namespace ms::e2e
