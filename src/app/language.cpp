/*
 * Picks the catalogue of translated texts for the player's languages and, by the code of the
 * language found, the banner picture. An empty code means English in both functions, so each falls
 * back without an error to its caller.
 */
#include "app/language.hpp"

#include <system_error>
#include <vector>

#include "app/engine_setup.hpp"

#ifndef MS_BUILD_LOCALE_DIR
#define MS_BUILD_LOCALE_DIR ""
#endif

namespace ms::app {

PlayerLanguage loadPlayerLanguage(const std::optional<std::filesystem::path>& assets,
                                  const engine::EnvironmentLookup& env) {
  std::vector<std::filesystem::path> dirs;
  if (assets) dirs.push_back(assets->parent_path() / "locale");
  // An empty string unless the build defines it, so its first character tells whether there is a
  // second folder to search.
  if (*MS_BUILD_LOCALE_DIR) dirs.emplace_back(MS_BUILD_LOCALE_DIR);
  const auto file = engine::findCatalogue(engine::preferredLanguages(env), dirs, "math-sprint");
  if (!file) return {};
  Result<engine::MoCatalogue> catalogue = engine::MoCatalogue::load(*file);
  if (!catalogue) {
    printWarning("the texts stay in English: " + catalogue.error());
    return {};
  }
  // DIR/<code>/LC_MESSAGES/math-sprint.mo
  return {file->parent_path().parent_path().filename().string(), std::move(catalogue).value()};
}

std::string bannerImageFor(const PlayerLanguage& language, const std::filesystem::path& assets) {
  std::string own = "banner." + language.code + ".png";
  // With an error code passed in, a path that cannot be examined counts as no picture instead of
  // throwing.
  std::error_code ec;
  if (!language.code.empty() && std::filesystem::is_regular_file(assets / "images" / own, ec)) {
    return own;
  }
  return "banner.png";
}

}  // namespace ms::app
