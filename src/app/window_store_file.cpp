/*
 * Keeps the game's settings in a FileStore on the given folder. Each read, write, save and flush
 * goes unchanged to the one store that Impl owns.
 */
#include <utility>

#include "app/game_keys.hpp"
#include "app/window_store.hpp"
#include "platform/settings/file_store.hpp"

namespace ms::app {

// The desktop: settings.txt in the user's data folder.
struct WindowStore::Impl {
  Impl(const std::filesystem::path& folder, settings::WarningSink warn)
      : store(folder, std::move(warn), {}, isGameKey) {}
  settings::FileStore store;
};

WindowStore::WindowStore(const std::filesystem::path& folder, settings::WarningSink warn)
    : impl_(std::make_unique<Impl>(folder, std::move(warn))) {}
// Defaulted here, after Impl is defined, because a unique_ptr can only delete a complete type.
WindowStore::~WindowStore() = default;

int WindowStore::read(std::string_view key) const {
  return impl_->store.read(key);
}
void WindowStore::write(std::string_view key, int value) {
  impl_->store.write(key, value);
}
void WindowStore::save() {
  impl_->store.save();
}
void WindowStore::flush() {
  impl_->store.flush();
}

}  // namespace ms::app
