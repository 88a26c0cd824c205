// The intro clip opening the game, and damaged clips that must not keep a
// child from the main menu.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <thread>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

constexpr double kClipSeconds = 2.2;  // assets/video/intro.mp4

TEST(IntroE2e, TheClipPlaysToItsEndThenTheMainMenuOpensWithMusic) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  const TraceEvent intro = game.await(scene("Intro"));
  EXPECT_EQ(intro.value, 0);
  // A third of a second in, the title is animating: the wall clock, not a
  // count of drawn frames, which a busy machine may draw too few of before
  // the 2.2 s clip ends (a still menu draws none after it).
  game.await(drawn());
  std::this_thread::sleep_for(std::chrono::milliseconds(330));
  const Picture clip = game.screenshot("intro");
  EXPECT_GT(clip.colours(256), 100u) << "a frame of the clip, not a blank window";

  const TraceEvent menu = game.await(scene("MainMenu"));
  EXPECT_EQ(menu.value, 1);
  EXPECT_GT(secondsSince(game.startedAt(), menu), kClipSeconds - 0.5) << "the clip was cut short";
  game.awaitAll({text("title", "Math Sprint"), shown("play1_plus"), sound("myAudio", "play"),
                 sound("mySound", "play")});
  const Picture shot = game.screenshot("main-menu");
  EXPECT_GT(shot.share(placeOf("MainMenu", "play1_plus"), near(0x46B978)), 0.5)
      << "the green Play button of the first level";
  EXPECT_GT(shot.share(placeOf("MainMenu", "hard"), near(0xFFB3A7)), 0.5) << "the coral Hard";
  // The chosen level and sum wear a white check badge on their top corner;
  // the others, which can still be picked, do not.
  const auto corner = [](const ui::Rect& r) { return ui::Rect{r.x + r.w - 50, r.y, 40, 40}; };
  for (const char* chosen : {"easy", "btn_plus"}) {
    EXPECT_GT(shot.share(corner(placeOf("MainMenu", chosen)), near(0xFFFFFF)), 0.3) << chosen;
  }
  for (const char* other : {"medium", "hard", "btn_minus", "btn_all"}) {
    EXPECT_LT(shot.share(corner(placeOf("MainMenu", other)), near(0xFFFFFF)), 0.02) << other;
  }
}

// The very first drawn frame already shows something: the title or the clip.
TEST(IntroE2e, TheFirstFrameShowsTheTitleAtOnce) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  game.await(scene("Intro"));
  game.await(drawn());
  const Picture first = game.screenshot("intro-first-frame");
  const auto cream = near(0xFFF6E5);  // the empty page
  const double drawn = first.share({0, 0, 1080, 1700}, [&](const Rgb& c) { return !cream(c); });
  EXPECT_GT(drawn, 0.02) << "the title or the clip's first picture, not a blank page";
}

// A click or any key during the clip opens the menu at once, and it works.
class IntroSkipE2e : public ::testing::TestWithParam<const char*> {};

TEST_P(IntroSkipE2e, SkipsTheClipToAWorkingMenu) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  game.await(scene("Intro"));
  game.await(drawn());
  const std::string how = GetParam();
  const auto sent = std::chrono::steady_clock::now();
  if (how == "click") {
    game.tap("Intro", "VideoController");
  } else {
    game.key(how);
  }
  const TraceEvent menu = game.await(scene("MainMenu"));
  EXPECT_LT(secondsSince(sent, menu), 1.5) << "the clip was not skipped";
  game.awaitAll({shown("play1_plus"), sound("myAudio", "play")});
  game.tap("MainMenu", "hard");
  game.await(shown("play3_plus"));
}

INSTANTIATE_TEST_SUITE_P(Ways, IntroSkipE2e, ::testing::Values("click", "space", "Escape"),
                         [](const ::testing::TestParamInfo<const char*>& way) {
                           return std::string(way.param);
                         });

// A button held under the mouse looks pressed in (darker) until it is let go.
TEST(MenuE2e, AHeldButtonLooksPressedUntilTheMouseLetsGo) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  awaitMainMenu(game);
  const ui::Rect medium = placeOf("MainMenu", "medium");
  const ui::Rect faceBand{medium.x + 40, medium.y + medium.h - 45, medium.w - 80, 20};
  const auto sunny = near(0xFFE38F);  // Medium's own face
  EXPECT_GT(game.screenshot("menu-before-press").share(faceBand, sunny), 0.8);
  game.settle();
  game.window().buttonDown(medium);
  game.await(press("medium"));
  EXPECT_LT(game.screenshot("menu-pressed").share(faceBand, sunny), 0.05) << "pressed: darker";
  game.window().buttonUp();
  game.await(drawn());
  EXPECT_GT(game.screenshot("menu-released").share(faceBand, sunny), 0.8) << "let go: its own face";
}

struct DamagedClip {
  const char* name;
  double keptShare;   // of the clip's bytes
  long framesAtMost;  // before the menu opens
};

// Names the case in test listings.
void PrintTo(const DamagedClip& c, std::ostream* os) {
  *os << c.name;
}

class DamagedIntroE2e : public ::testing::TestWithParam<DamagedClip> {};

// A clip that cannot be played through opens the menu at once, or where its
// data runs out, never after the whole clip's length; and the menu works.
TEST_P(DamagedIntroE2e, OpensTheMainMenuEarlyAndTheMenuWorks) {
  testsupport::TempFolder dir("ms-e2e");
  const fs::path assets = dir.path() / "assets";
  fs::copy(kSourceAssets, assets, fs::copy_options::recursive);
  const fs::path clip = assets / "video" / "intro.mp4";
  fs::resize_file(clip, static_cast<std::uintmax_t>(static_cast<double>(fs::file_size(clip)) *
                                                    GetParam().keptShare));

  GameSetup setup;
  setup.extraArgs = {"--assets", assets.string()};
  Game game(dir.path() / "data", dir.path(), setup);
  const TraceEvent intro = game.await(scene("Intro"));
  const TraceEvent menu = game.await(scene("MainMenu"));
  EXPECT_LE(menu.frame - intro.frame, GetParam().framesAtMost);
  game.await(shown("play1_plus"));
  game.tap("MainMenu", "hard");
  game.await(shown("play3_plus"));
}

INSTANTIATE_TEST_SUITE_P(Clips, DamagedIntroE2e,
                         ::testing::Values(DamagedClip{"Empty", 0.0, 5},
                                           // 60 frames a second; the whole clip would take 132.
                                           DamagedClip{"CutInHalf", 0.5, 110}),
                         [](const ::testing::TestParamInfo<DamagedClip>& clip) {
                           return std::string(clip.param.name);
                         });

}  // namespace
}  // namespace ms::e2e
