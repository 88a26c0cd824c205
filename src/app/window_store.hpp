#pragma once
#include <filesystem>
#include <memory>

#include "platform/settings/settings_store.hpp"

namespace ms::app {

// Where the game in a window keeps its settings: the settings file in the
// user's data folder on the desktop (window_store_file.cpp), the browser's
// storage on the web (window_store_web.cpp, where `folder` is not used).
// The build picks one.
class WindowStore final : public settings::SettingsStore {
 public:
  WindowStore(const std::filesystem::path& folder, settings::WarningSink warn);
  ~WindowStore() override;

  int read(std::string_view key) const override;
  void write(std::string_view key, int value) override;
  void save() override;
  // Saves what is left, even after a failed save: the game is over.
  void flush();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ms::app
