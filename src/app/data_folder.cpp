/*
 * Finds the folders a run uses and makes the private ones. Each search is an ordered list in which
 * the first usable entry wins: the data folder goes from the environment to the account's home,
 * the assets from folders around the binary to those set at build time. A search without a result
 * gives nullopt, or an empty path from dataFolder, and leaves the caller to decide.
 */
#include "app/data_folder.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#ifndef MS_SOURCE_ASSETS_DIR
#define MS_SOURCE_ASSETS_DIR ""
#endif
#ifndef MS_INSTALL_ASSETS_DIR
#define MS_INSTALL_ASSETS_DIR ""
#endif

namespace ms::app {
namespace fs = std::filesystem;

namespace {

bool looksLikeAssets(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "fonts" / "SprintSans-Bold.ttf", ec);
}

fs::path binaryFolder(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) self = fs::absolute(argv0, ec);
  return self.parent_path();
}

// Set, and an absolute path: anything else is to be ignored.
std::optional<fs::path> absoluteFrom(const char* value) {
  if (!value || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

std::optional<fs::path> homeFolder(const EnvLookup& env) {
  if (auto home = absoluteFrom(env("HOME"))) return home;
  const passwd* account = ::getpwuid(::getuid());
  return account ? absoluteFrom(account->pw_dir) : std::nullopt;
}

}  // namespace

std::optional<fs::path> userDataFolder(const EnvLookup& env) {
  if (auto data = absoluteFrom(env("XDG_DATA_HOME"))) return *data / "math-sprint";
  if (auto home = homeFolder(env)) return *home / ".local" / "share" / "math-sprint";
  return std::nullopt;
}

void makePrivateFolders(const fs::path& folder) {
  fs::path partial;
  for (const fs::path& part : folder) {
    // Each pass adds one part, so /home/a tries /, /home and /home/a in turn. For a folder that
    // exists mkdir fails and its permissions stay as they are.
    partial /= part;
    ::mkdir(partial.c_str(), 0700);
  }
}

void makePrivateFile(const fs::path& file) {
  // O_EXCL makes the open fail when anything has this name, so an existing file keeps its contents
  // and permissions.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

std::optional<fs::path> findAssets(const std::string& override, const char* argv0) {
  if (!override.empty()) {
    // A folder named by the caller is final: no other place is tried when the font is not in it.
    if (looksLikeAssets(override)) return fs::path(override);
    return std::nullopt;
  }
  const fs::path bin = binaryFolder(argv0);
  const fs::path candidates[] = {
      bin / "assets",
      bin / ".." / "share" / "math-sprint" / "assets",
      fs::path(MS_INSTALL_ASSETS_DIR),
      fs::path(MS_SOURCE_ASSETS_DIR),
  };
  for (const fs::path& c : candidates) {
    if (!c.empty() && looksLikeAssets(c)) return fs::weakly_canonical(c);
  }
  return std::nullopt;
}

}  // namespace ms::app

namespace ms::app {

std::filesystem::path dataFolder(const std::string& override) {
  if (!override.empty()) return override;
  return userDataFolder(std::getenv).value_or(std::filesystem::path{});
}

}  // namespace ms::app
