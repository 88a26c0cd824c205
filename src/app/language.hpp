#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/language_choice.hpp"
#include "platform/engine/mo_catalogue.hpp"

namespace ms::app {

// The language the player's environment asks for, if the game has it.
struct PlayerLanguage {
  std::string code;  // "de", "fr", ...; empty for English
  std::optional<engine::MoCatalogue> catalogue;
  const engine::Translator* translator() const { return catalogue ? &*catalogue : nullptr; }
};

// Its catalogue from the folder next to the assets (an installed game) or the
// build tree's (`make run`). English when English is asked for, when no
// wanted language has a catalogue, or when it is damaged (with a warning).
PlayerLanguage loadPlayerLanguage(
    const std::optional<std::filesystem::path>& assets,
    const engine::EnvironmentLookup& env = engine::processEnvironment());

// The house banner's picture under images/: banner.<code>.png when the
// language has one, else banner.png.
std::string bannerImageFor(const PlayerLanguage& language, const std::filesystem::path& assets);

}  // namespace ms::app
