#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace ms::app {

// Where the game's assets are: --assets, else next to the binary, else the
// install prefix, else the source tree the binary was built from.
std::optional<std::filesystem::path> findAssets(const std::string& override, const char* argv0);

}  // namespace ms::app
