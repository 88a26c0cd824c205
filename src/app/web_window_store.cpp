#include <utility>

#include "app/game_keys.hpp"
#include "app/window_store.hpp"
#include "platform/settings/browser_store.hpp"

namespace ms::app {

// The web: the same text in the browser's localStorage.
WindowStore openWindowStore(const std::filesystem::path& /*folder*/, settings::WarningSink warn) {
  auto browser = std::make_unique<settings::BrowserStore>(settings::localStorage(), std::move(warn),
                                                          isGameValue);
  settings::BrowserStore& kept = *browser;
  return {std::move(browser), [&kept] { kept.flush(); }};
}

}  // namespace ms::app
