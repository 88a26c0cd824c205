/*
 * Keeps each banner as a record in a vector that only grows, and a handle's id is the record's
 * position plus one. Destroying marks the record and leaves it in place, so ids are not reused and
 * a lookup needs just a range check.
 */
#include "platform/engine/ads/house_ads.hpp"

#include <algorithm>
#include <utility>

namespace ms::ads {

void HouseAds::initialise(std::string_view appId) {
  appId_ = appId;
  ++initialised_;
}

Banner HouseAds::createBanner(std::string_view adUnitId, BannerSize, BannerPosition) {
  const Banner b{static_cast<std::uint32_t>(banners_.size() + 1)};
  banners_.push_back({b, std::string(adUnitId), false, false});
  return b;
}

void HouseAds::load(Banner banner, const AdRequest&) {
  // A repeated load, or a load after destroy, changes nothing and leaves the revision alone.
  if (BannerState* s = find(banner); s && !s->destroyed && !s->loaded) {
    s->loaded = true;
    ++revision_;
  }
}

void HouseAds::destroy(Banner banner) {
  if (BannerState* s = find(banner); s && !s->destroyed) {
    s->destroyed = true;
    ++revision_;
  }
}

int HouseAds::liveBanners() const {
  return static_cast<int>(
      std::count_if(banners_.begin(), banners_.end(), [](const auto& s) { return !s.destroyed; }));
}

const HouseAds::BannerState* HouseAds::shownBanner() const {
  // Walks from the newest record back, so destroying the newest banner uncovers the one loaded
  // before it.
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
    if (it->loaded && !it->destroyed) return &*it;
  }
  return nullptr;
}

const HouseAds::BannerState* HouseAds::state(Banner banner) const {
  if (!banner || banner.id > banners_.size()) return nullptr;
  return &banners_[banner.id - 1];
}

HouseAds::BannerState* HouseAds::find(Banner banner) {
  return const_cast<BannerState*>(std::as_const(*this).state(banner));
}

}  // namespace ms::ads
