#include <string>
#include <utility>

#include "app/game_keys.hpp"
#include "app/window_store.hpp"
#include "platform/progress/journal.hpp"
#include "platform/settings/browser_store.hpp"

namespace ms::app {

// The web: the same text in the browser's localStorage, a child's under a
// name of their own.
settings::ChildStore openChildStore(const std::filesystem::path& /*folder*/, std::int64_t child,
                                    settings::WarningSink warn) {
  using settings::BrowserStore;
  const std::string prefix =
      child == progress::kFirstChild ? "" : "child-" + std::to_string(child) + "/";
  auto browser = std::make_unique<BrowserStore>(
      settings::localStorage(), std::move(warn), isGameValue,
      "math-sprint/" + prefix + "settings.txt", "math-sprint/" + prefix + "settings.bad");
  BrowserStore& kept = *browser;
  return {std::move(browser), [&kept] { kept.flush(); }};
}

}  // namespace ms::app
