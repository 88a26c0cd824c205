/*
 * Keeps the game's settings in the browser's localStorage through a BrowserStore owned by Impl, to
 * which each call is forwarded unchanged.
 */
#include <utility>

#include "app/window_store.hpp"
#include "platform/settings/browser_store.hpp"

namespace ms::app {

// The web: the same text in the browser's localStorage.
struct WindowStore::Impl {
  // The folder stays unnamed because localStorage has no use for one; only the warning sink
  // reaches the store.
  Impl(const std::filesystem::path&, settings::WarningSink warn)
      : store(settings::localStorage(), std::move(warn)) {}
  settings::BrowserStore store;
};

WindowStore::WindowStore(const std::filesystem::path& folder, settings::WarningSink warn)
    : impl_(std::make_unique<Impl>(folder, std::move(warn))) {}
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
