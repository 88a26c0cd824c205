#pragma once
#include "platform/engine/ads/ads.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

// Sets up the advertising network and requests the bottom banner when it is
// created. The banner is kept for the whole game so the score screen can
// remove it.
class AdManager final : public engine::Component {
 public:
  // The game's banner requested last; no banner until the first AdManager is
  // made. A later request moves it on without destroying the earlier banner.
  static ads::Banner& bannerView(engine::Engine& game);

  // Removes the banner; a missing or already removed one is ignored.
  void HideBanner();

 private:
  void onCreate() override;
  void RequestBanner();
};

}  // namespace ms
