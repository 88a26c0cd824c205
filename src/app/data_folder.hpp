#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace ms::app {

// Where the game's assets are: --assets, else next to the binary, else the
// install prefix, else the source tree the binary was built from.
std::optional<std::filesystem::path> findAssets(const std::string& override, const char* argv0);

// The game's data folder: --data-dir, else the user's one ($XDG_DATA_HOME/math-sprint,
// as SDL gives it on Linux); empty when neither is known.
std::filesystem::path dataFolder(const std::string& override);

}  // namespace ms::app
