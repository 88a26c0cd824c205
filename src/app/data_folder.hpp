#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ms::app {

// Where the game's assets are: --assets, else next to the binary, else the
// install prefix, else the source tree the binary was built from.
std::optional<std::filesystem::path> findAssets(const std::string& override, const char* argv0);

// The game's data folder: --data-dir, else userDataFolder(); empty when
// neither is known.
std::filesystem::path dataFolder(const std::string& override);

// Reads one environment variable; null when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// The user's folder for the game's settings: $XDG_DATA_HOME/math-sprint, or
// $HOME/.local/share/math-sprint when XDG_DATA_HOME is unset, empty or not an
// absolute path (the XDG base-directory rules), or below the home folder of
// the user's account when HOME is no absolute path either. Nothing when no
// home is known at all.
std::optional<std::filesystem::path> userDataFolder(const EnvLookup& env);

// Makes `folder` and the folders above it that are missing, each readable by
// its owner only. Errors are left for the settings store to report.
void makePrivateFolders(const std::filesystem::path& folder);

// Makes `file` an empty file readable by its owner only, unless something is
// there already. Files a library creates later beside it (SQLite's logs) take
// its permissions.
void makePrivateFile(const std::filesystem::path& file);

}  // namespace ms::app
