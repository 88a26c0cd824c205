#include "game_fixture.hpp"
#include "intro/ad_manager.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"

namespace ms::test {
namespace {

TEST_F(GameFixture, IntroPlaysItsClipThenOpensTheMenuOnce) {
  launch({.seconds = 4.0});
  h->run(3.9);
  EXPECT_EQ(scene(), build::kIntro);
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 0.5));
  EXPECT_EQ(h->media().videosStarted(), 1);
  h->run(1.0);
  EXPECT_EQ(scene(), build::kMainMenu);
}

// The title is up from the very first frame, under where the clip will play.
TEST_F(GameFixture, TheIntroShowsTheTitleFromItsFirstFrame) {
  launch();
  h->step();
  EXPECT_TRUE(h->shown("introTitle"));
  EXPECT_EQ(h->text("introTitle"), "Math Sprint");
  EXPECT_LT(h->object("introTitle")->look.z, h->object("videoPlayer")->look.z);
}

// A tap anywhere on the intro, early or late in the clip, opens the menu at
// once, the same way the clip's end does.
TEST_F(GameFixture, ATapAnywhereSkipsTheIntroToTheMenuAsItsEndWould) {
  for (const double at : {0.0, 1.0, 3.9}) {
    store.write(keys::kCanvas, 1);  // left by a run that ended in a quiz
    launch({.seconds = 4.0});
    h->step();
    h->run(at);
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{540, 960}, std::pair{1075, 1915}}) {
      EXPECT_EQ(h->engine().hitTest(x, y), h->object("VideoController")) << x << "," << y;
    }
    h->engine().pressAt(540, 960);
    h->step();
    ASSERT_TRUE(runUntilScene(build::kMainMenu, 2.0 / 60.0)) << "tapped at " << at << " s";
    EXPECT_EQ(key(keys::kCanvas), 0) << "tapped at " << at << " s";
    h->run(5.0);
    EXPECT_EQ(scene(), build::kMainMenu) << "the clip's end comes no more";
    EXPECT_EQ(h->media().videosStarted(), 1);
  }
}

TEST_F(GameFixture, APlaybackErrorGoesStraightToTheMenu) {
  launch({.seconds = 4.0, .fails = true, .error = "damaged clip"});
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 0.2));
}

TEST_F(GameFixture, OneBannerARunAndHidingItTwiceIsHarmless) {
  launch();
  h->step();
  EXPECT_EQ(h->ads().liveBanners(), 1);
  EXPECT_EQ(h->ads().initialiseCount(), 1);
  ASSERT_NE(h->ads().shownBanner(), nullptr);
  auto* manager = h->object("AdManager")->getComponent<AdManager>();
  manager->HideBanner();
  manager->HideBanner();
  EXPECT_EQ(h->ads().liveBanners(), 0);
  EXPECT_EQ(h->ads().shownBanner(), nullptr);
}

}  // namespace
}  // namespace ms::test
