#pragma once
#include <cstdint>
#include <string_view>

namespace ms::ads {

// A banner is a handle; 0 is "no banner". Destroying an unknown or already
// destroyed handle does nothing.
struct Banner {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(Banner, Banner) = default;
};

enum class BannerSize { Standard };  // 320 x 50 points on a phone
enum class BannerPosition { Bottom };

struct AdRequest {};  // empty: no keywords, no targeting, no extras

// The four calls the game makes of an advertising network.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void initialise(std::string_view appId) = 0;
  virtual Banner createBanner(std::string_view adUnitId, BannerSize size,
                              BannerPosition position) = 0;
  virtual AdRequest buildRequest() { return {}; }
  virtual void load(Banner banner, const AdRequest& request) = 0;
  virtual void destroy(Banner banner) = 0;
};

}  // namespace ms::ads
