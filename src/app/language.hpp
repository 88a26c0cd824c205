#pragma once
#include <filesystem>
#include <optional>

#include "platform/engine/language_choice.hpp"
#include "platform/engine/mo_catalogue.hpp"

namespace ms::app {

// The catalogue of the language the player's environment asks for, from the
// folder next to the assets (an installed game) or the build tree's (`make
// run`). Nothing means English: asked for, or no catalogue of the wanted
// languages, or a damaged one (which gets a warning).
std::optional<engine::MoCatalogue> loadPlayerLanguage(
    const std::optional<std::filesystem::path>& assets,
    const engine::EnvironmentLookup& env = engine::processEnvironment());

}  // namespace ms::app
