#include "app/game_keys.hpp"

#include <algorithm>

#include "names/settings_keys.hpp"

namespace ms::app {

bool isGameKey(std::string_view key) {
  return std::find(keys::kGameKeys.begin(), keys::kGameKeys.end(), key) != keys::kGameKeys.end();
}

}  // namespace ms::app
