/*
 * Moves a settings file out of the way by renaming it within its folder to the first timestamped
 * name not in use.
 */
#include "platform/settings/bad_file.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/settings/posix_file.hpp"

namespace ms::settings {
namespace {

std::string timestamp(std::time_t now) {
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) return "00000000-000000";
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return std::string(text, length);
}

// lstat does not follow links, so a dangling symlink counts as taken. So does any error except
// ENOENT: rename would silently replace an existing file.
bool pathTaken(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

}  // namespace

Result<std::filesystem::path> moveBadFileAside(const std::filesystem::path& file, std::time_t now) {
  constexpr int kMaxAttempts = 1000;
  const std::string base = std::string(kBadFilePrefix) + timestamp(now);
  // Attempt 1 tries the bare timestamp, attempt 2 appends -2, and the last one -1000.
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const std::filesystem::path candidate =
        file.parent_path() / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
    if (pathTaken(candidate)) continue;
    if (std::rename(file.c_str(), candidate.c_str()) != 0) {
      // Copied at once, before a later call can overwrite errno.
      const int error = errno;
      return fail(posix::errorText(error));
    }
    return candidate;
  }
  return fail("every name " + base + "-2 ... -" + std::to_string(kMaxAttempts) + " is taken");
}

}  // namespace ms::settings
