#include "game_fixture.hpp"
#include "intro/ad_manager.hpp"
#include "names/build_list.hpp"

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
