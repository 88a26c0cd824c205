// The banner: set up and requested when an AdManager is created, with the
// identifiers of the build, and removed by HideBanner.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "intro/ad_manager.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

// Scene 0 creates an AdManager on "ads" and scene 1 has none, so a test can leave the banner's
// scene and come back. SetUp takes no step, which lets a test act before the first one. The store
// and the random source are declared before the harness, so they are destroyed after it.
class IntroBanner : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneRegistry scenes;
    scenes.add("Intro", [](engine::Engine& e) { e.createObject("ads").addComponent<AdManager>(); });
    scenes.add("Empty", [](engine::Engine& e) { e.createObject("nothing"); });
    harness = std::make_unique<headless::Harness>(std::move(scenes), store, random);
  }
  // ASSERT_TRUE returns from this helper only: a refused load fails the test, but the caller's
  // next lines still run.
  void load(int index) {
    ASSERT_TRUE(harness->engine().loadScene(index));
    harness->step();
  }
  AdManager& manager() const { return *harness->object("ads")->getComponent<AdManager>(); }
  ads::HouseAds& network() const { return harness->ads(); }
  // Asked through the engine and not through a manager, so it can be read before any banner
  // exists.
  ads::Banner bannerView() const { return AdManager::bannerView(harness->engine()); }

  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::unique_ptr<headless::Harness> harness;
};

TEST_F(IntroBanner, CreationSetsUpTheNetworkAndLoadsABottomBanner) {
  harness->step();
  EXPECT_EQ(network().initialiseCount(), 1);
  EXPECT_EQ(network().appId(), MS_TEST_AD_APP_ID);
  ASSERT_TRUE(bannerView());
  const auto* shown = network().shownBanner();
  ASSERT_NE(shown, nullptr) << "requested and loaded at once";
  EXPECT_EQ(shown->handle, bannerView());
  EXPECT_EQ(shown->adUnitId, MS_TEST_AD_BANNER_UNIT_ID);
}

TEST_F(IntroBanner, HideBeforeAnyBannerDoesNothing) {
  // An AdManager whose creation step has not run yet: no banner exists.
  auto& early = harness->engine().createObject("early").addComponent<AdManager>();
  // No step has run, so a revision still at 0 shows that the call never changed the network.
  early.HideBanner();
  EXPECT_EQ(network().revision(), 0u);
  EXPECT_FALSE(bannerView());
}

TEST_F(IntroBanner, HideTwiceDestroysOnce) {
  harness->step();
  const ads::Banner banner = bannerView();
  manager().HideBanner();
  EXPECT_TRUE(network().state(banner)->destroyed);
  EXPECT_EQ(network().shownBanner(), nullptr);
  // The destroyed flag would look the same after a second destroy, so the revision is compared to
  // show that the second call changed nothing.
  const unsigned long revision = network().revision();
  manager().HideBanner();
  EXPECT_EQ(network().revision(), revision);
  EXPECT_EQ(bannerView(), banner) << "the reference stays on the destroyed banner";
}

TEST_F(IntroBanner, EachCreationRequestsANewBannerAndHideRemovesOnlyTheNewest) {
  harness->step();
  const ads::Banner first = bannerView();
  // Scene 1 takes the first AdManager away without hiding its banner, so two banners are live
  // after the return to scene 0.
  load(1);
  load(0);  // the scene again: a second AdManager
  const ads::Banner second = bannerView();
  EXPECT_NE(second, first);
  EXPECT_EQ(network().initialiseCount(), 2);
  EXPECT_EQ(network().liveBanners(), 2) << "the first banner is not destroyed";
  manager().HideBanner();
  EXPECT_TRUE(network().state(second)->destroyed);
  EXPECT_FALSE(network().state(first)->destroyed);
}

}  // namespace
}  // namespace ms
