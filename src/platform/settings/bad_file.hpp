#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace ms::settings {

inline constexpr std::string_view kBadFilePrefix = "settings.bad-";

struct MoveAsideResult {
  std::filesystem::path movedTo;  // empty on failure
  std::string error;              // why it failed
};

// Renames `file` to `settings.bad-<YYYYmmdd-HHMMSS>` in its folder (local time
// `now`), adding -2, -3 ... rather than replacing an earlier bad file.
MoveAsideResult moveBadFileAside(const std::filesystem::path& file, std::time_t now);

}  // namespace ms::settings
