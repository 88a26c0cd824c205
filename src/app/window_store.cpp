#include <utility>

#include "app/game_keys.hpp"
#include "app/window_store.hpp"
#include "platform/settings/file_store.hpp"

namespace ms::app {

// The desktop: settings.txt in the user's data folder.
WindowStore openWindowStore(const std::filesystem::path& folder, settings::WarningSink warn) {
  auto file = std::make_unique<settings::FileStore>(
      folder, std::move(warn), settings::FileStore::Clock{}, isGameKey, isGameValue);
  settings::FileStore& kept = *file;
  return {std::move(file), [&kept] { kept.flush(); }};
}

}  // namespace ms::app
