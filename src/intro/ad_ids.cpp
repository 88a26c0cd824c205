/*
 * Hands out the two identifiers compiled in as macros; compilation stops if either is undefined.
 */
#include "intro/ad_ids.hpp"

#if !defined(MS_AD_APP_ID) || !defined(MS_AD_BANNER_UNIT_ID)
#error "the build must define MS_AD_APP_ID and MS_AD_BANNER_UNIT_ID"
#endif

namespace ms::ad_ids {

std::string_view appId() {
  return MS_AD_APP_ID;
}
std::string_view bannerUnitId() {
  return MS_AD_BANNER_UNIT_ID;
}

}  // namespace ms::ad_ids
