#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/settings/settings_store.hpp"

namespace ms::app {

// Where the game in a window keeps its settings: the settings file in the
// user's data folder on the desktop (window_store.cpp), the browser's
// storage on the web (web_window_store.cpp, where `folder` is not used).
// The build picks one.
struct WindowStore {
  std::unique_ptr<settings::SettingsStore> store;
  // Saves what is left, even after a failed save: the game is over.
  std::function<void()> flush;
};

WindowStore openWindowStore(const std::filesystem::path& folder, settings::WarningSink warn);

}  // namespace ms::app
