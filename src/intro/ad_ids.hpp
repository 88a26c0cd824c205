#pragma once
#include <string_view>

// The advertising identifiers this build was configured with (CMake cache
// variables MS_AD_APP_ID and MS_AD_BANNER_UNIT_ID).
namespace ms::ad_ids {

std::string_view appId();         // names the game to the network
std::string_view bannerUnitId();  // names the banner placement

}  // namespace ms::ad_ids
