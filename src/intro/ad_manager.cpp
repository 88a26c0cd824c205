/*
 * Starts the advertising network on creation, then creates a banner and loads it, keeping the
 * handle for a later removal.
 */
#include "intro/ad_manager.hpp"

#include "intro/ad_ids.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

void AdManager::onCreate() {
  engine().ads().initialise(ad_ids::appId());  // takes requests at once
  RequestBanner();
}

void AdManager::RequestBanner() {
  ads::AdNetwork& network = engine().ads();
  bannerView = network.createBanner(ad_ids::bannerUnitId(), ads::BannerSize::Standard,
                                    ads::BannerPosition::Bottom);
  // The load needs the handle that createBanner has just returned.
  network.load(bannerView, network.buildRequest());
}

void AdManager::HideBanner() {
  engine().ads().destroy(bannerView);
}

}  // namespace ms
