#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/settings/child_stores.hpp"
#include "platform/settings/settings_store.hpp"

namespace ms::app {

// Where the game in a window keeps a child's settings: the settings file in
// the user's data folder (or the child's folder beside it) on the desktop
// (window_store.cpp), the browser's storage on the web (web_window_store.cpp,
// where `folder` is not used). The build picks one.
settings::ChildStore openChildStore(const std::filesystem::path& folder, std::int64_t child,
                                    settings::WarningSink warn);

// Every child's settings, the current one's in use.
struct WindowStore {
  std::unique_ptr<settings::ChildStores> store;
  // Saves what is left, even after a failed save: the game is going.
  std::function<void()> flush;
};

}  // namespace ms::app
