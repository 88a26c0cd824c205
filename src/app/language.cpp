#include "app/language.hpp"

#include <string>
#include <vector>

#include "app/engine_setup.hpp"

#ifndef MS_BUILD_LOCALE_DIR
#define MS_BUILD_LOCALE_DIR ""
#endif

namespace ms::app {

std::optional<engine::MoCatalogue> loadPlayerLanguage(
    const std::optional<std::filesystem::path>& assets, const engine::EnvironmentLookup& env) {
  std::vector<std::filesystem::path> dirs;
  if (assets) dirs.push_back(assets->parent_path() / "locale");
  if (*MS_BUILD_LOCALE_DIR) dirs.emplace_back(MS_BUILD_LOCALE_DIR);
  const auto file = engine::findCatalogue(engine::preferredLanguages(env), dirs, "math-sprint");
  if (!file) return std::nullopt;
  std::string error;
  auto catalogue = engine::MoCatalogue::load(*file, error);
  if (!catalogue) printWarning("the texts stay in English: " + error);
  return catalogue;
}

}  // namespace ms::app
