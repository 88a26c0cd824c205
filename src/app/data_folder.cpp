#include "app/data_folder.hpp"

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
  return fs::is_regular_file(dir / "fonts" / "Andika-Bold.ttf", ec);
}

fs::path binaryFolder(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) self = fs::absolute(argv0, ec);
  return self.parent_path();
}

}  // namespace

std::optional<fs::path> findAssets(const std::string& override, const char* argv0) {
  if (!override.empty()) {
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
  // The folder SDL gives the game on Linux, without starting SDL.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "math-sprint";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "math-sprint";
  return {};
}

}  // namespace ms::app
