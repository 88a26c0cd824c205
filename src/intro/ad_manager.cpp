/*
 * Starts the ad network and loads a bottom banner as soon as the component is created. The banner
 * is held in the engine's context, so it can be reached without the component that requested it.
 */
#include "intro/ad_manager.hpp"

#include "intro/ad_ids.hpp"
#include "platform/engine/engine.hpp"

namespace ms {
namespace {

struct BannerReference {
  ads::Banner banner{};
};

}  // namespace

ads::Banner& AdManager::bannerView(engine::Engine& game) {
  return game.context().get<BannerReference>().banner;
}

void AdManager::onCreate() {
  engine().ads().initialise(ad_ids::appId());  // takes requests at once
  RequestBanner();
}

void AdManager::RequestBanner() {
  ads::AdNetwork& network = engine().ads();
  ads::Banner& banner = bannerView(engine());
  // `banner` refers to the context's entry, so this assignment is what HideBanner later finds.
  banner = network.createBanner(ad_ids::bannerUnitId(), ads::BannerSize::Standard,
                                ads::BannerPosition::Bottom);
  network.load(banner, network.buildRequest());
}

void AdManager::HideBanner() {
  engine().ads().destroy(bannerView(engine()));
}

}  // namespace ms
