#pragma once

#include <ctime>
#include <filesystem>
#include <string_view>

#include "platform/base/result.hpp"

namespace ms::settings {

inline constexpr std::string_view kBadFilePrefix = "settings.bad-";

// Renames `file` to `settings.bad-<YYYYmmdd-HHMMSS>` in its folder (local time
// `now`), adding -2, -3 ... rather than replacing an earlier bad file.
// Gives the new path.
[[nodiscard]] Result<std::filesystem::path> moveBadFileAside(const std::filesystem::path& file,
                                                             std::time_t now);

}  // namespace ms::settings
