#pragma once
#include <string>
#include <vector>

#include "platform/engine/ads/ads.hpp"

namespace ms::ads {

// Our own advertising network: it never leaves the machine. A loaded banner
// shows our house banner image at the bottom of the screen.
class HouseAds final : public AdNetwork {
 public:
  struct BannerState {
    Banner handle;
    std::string adUnitId;
    bool loaded = false;
    bool destroyed = false;
  };

  void initialise(std::string_view appId) override;
  Banner createBanner(std::string_view adUnitId, BannerSize size, BannerPosition position) override;
  void load(Banner banner, const AdRequest& request) override;
  void destroy(Banner banner) override;

  int initialiseCount() const { return initialised_; }
  const std::string& appId() const { return appId_; }
  int liveBanners() const;                 // created and not destroyed
  const BannerState* shownBanner() const;  // the newest live, loaded banner
  const BannerState* state(Banner banner) const;
  unsigned long revision() const { return revision_; }  // bumps when what shows changes

 private:
  BannerState* find(Banner banner);
  std::vector<BannerState> banners_;
  std::string appId_;
  int initialised_ = 0;
  unsigned long revision_ = 0;
};

}  // namespace ms::ads
