/*
 * Decides whether a path the player names may be written, so that an export or a trace can't
 * overwrite the settings or the progress book. checkOutputPath asks refuseGameFile, which turns a
 * yes from isGameFile into a message, and then looks at the file's type. Paths are compared after
 * resolving links, then by device and inode. Nothing is opened or changed here.
 */
#include "app/output_path.hpp"

#include <sys/stat.h>

#include <array>
#include <string_view>
#include <system_error>

#include "app/data_folder.hpp"
#include "platform/settings/printable.hpp"

namespace ms::app {
namespace fs = std::filesystem;

namespace {

// The files the game keeps in its data folder, by whole name...
constexpr std::array<std::string_view, 6> kOwnNames{
    "settings.txt",         "settings.lock",        "progress.sqlite3",
    "progress.sqlite3-wal", "progress.sqlite3-shm", "progress.sqlite3-journal"};
// ... and by the start of the name (temporary files, files moved aside).
constexpr std::array<std::string_view, 3> kOwnPrefixes{"settings.txt.tmp-", "settings.bad-",
                                                       "progress.bad-"};

bool ownName(std::string_view name) {
  for (const std::string_view own : kOwnNames) {
    if (name == own) return true;
  }
  for (const std::string_view prefix : kOwnPrefixes) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

// The target need not exist yet: the part that exists has its links followed and the rest is only
// tidied as text. On an error the path is tidied as text alone.
fs::path resolved(const fs::path& path) {
  std::error_code ec;
  fs::path full = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? path.lexically_normal() : full;
}

// An inode number is unique only within one device, so both must match. A missing `b` matches
// nothing.
bool sameFile(const struct stat& a, const fs::path& b) {
  struct stat info {};
  return ::stat(b.c_str(), &info) == 0 && info.st_dev == a.st_dev && info.st_ino == a.st_ino;
}

// A child's own folder of settings, beside the first child's.
bool childFolderIn(const fs::path& folder, const fs::path& home) {
  return folder.parent_path() == home && folder.filename().native().starts_with("child-");
}

}  // namespace

bool isGameFile(const fs::path& target, const std::vector<fs::path>& dataFolders) {
  const fs::path full = resolved(target);
  struct stat info {};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  for (const fs::path& folder : dataFolders) {
    if (folder.empty()) continue;
    const fs::path home = resolved(folder);
    // With home /d, both /d/settings.txt and /d/child-2/settings.txt pass this test, but
    // /d/exports/settings.txt does not.
    const bool ownFolder = full.parent_path() == home || childFolderIn(full.parent_path(), home);
    if (ownFolder && ownName(full.filename().native())) return true;
    // A target that does not exist yet has no inode to compare.
    if (!exists) continue;
    // A hard link to the book or the settings is the same file under another name.
    for (const std::string_view own : kOwnNames) {
      if (sameFile(info, home / own)) return true;
    }
  }
  return false;
}

Result<> refuseGameFile(const fs::path& target, const std::vector<fs::path>& dataFolders) {
  if (!isGameFile(target, dataFolders)) return {};
  return fail(settings::printablePath(target) +
              " is one of the game's own files (its settings or progress book); "
              "choose another file");
}

Result<> checkOutputPath(const fs::path& target, const std::vector<fs::path>& dataFolders) {
  // Comes first, since below "-" would be taken for a file of that name in the current folder.
  if (target == "-") return {};
  if (Result<> own = refuseGameFile(target, dataFolders); !own) return own;
  const std::string shown = settings::printablePath(target);
  struct stat info {};
  // A failed stat, as for a new file, is no refusal here.
  if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return fail(shown + " is not a regular file (a folder, a device or a pipe); choose a file");
  }
  return {};
}

std::vector<fs::path> gameDataFolders(const std::string& dataDirOption) {
  // Both may be the same folder, which merely repeats the checks.
  return {dataFolder(dataDirOption), dataFolder({})};
}

}  // namespace ms::app
