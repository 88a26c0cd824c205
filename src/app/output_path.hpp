#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/result.hpp"

namespace ms::app {

// True when `target` is, or resolves to (through symbolic links, `..` or a
// hard link), one of the game's own files in one of `dataFolders`: the
// settings and their lock and temporary files, the progress book and its
// logs, and the files either was moved aside as.
bool isGameFile(const std::filesystem::path& target,
                const std::vector<std::filesystem::path>& dataFolders);

// Fails, saying so, when isGameFile(target, dataFolders).
Result<> refuseGameFile(const std::filesystem::path& target,
                        const std::vector<std::filesystem::path>& dataFolders);

// Whether a file the player names for the game to write (an export, a trace)
// may be written: not one of the game's own files, and, if it exists, a
// regular file (not a folder, a device or a pipe, which would block or
// swallow the output). "-" (standard output) is always fine. The failure
// says why, in words for the player.
Result<> checkOutputPath(const std::filesystem::path& target,
                         const std::vector<std::filesystem::path>& dataFolders);

// The data folders whose files no output may replace: the one the game runs
// on (--data-dir) and the player's usual one.
std::vector<std::filesystem::path> gameDataFolders(const std::string& dataDirOption);

}  // namespace ms::app
