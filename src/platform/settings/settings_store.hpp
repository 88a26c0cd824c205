#pragma once

#include <functional>
#include <string_view>

namespace ms::settings {

// Every persistent choice of the game: 32-bit signed integers by string key.
class SettingsStore {
 public:
  SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  virtual ~SettingsStore() = default;

  // 0 when the key was never written.
  virtual int read(std::string_view key) const = 0;
  // Visible to read() at once; persisted by the next save().
  virtual void write(std::string_view key, int value) = 0;
  // Makes the values persistent. Screens call this every frame, so it must be a
  // cheap no-op when nothing changed.
  virtual void save() = 0;
};

// Receives one clear, self-contained line per problem.
using WarningSink = std::function<void(std::string_view)>;

}  // namespace ms::settings
