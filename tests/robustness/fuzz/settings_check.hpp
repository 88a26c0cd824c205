#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/settings_format.hpp"

namespace ms::settings {

// What must hold for any bytes handed to the settings parser: they are read
// cleanly or refused with at least one warning (a bounded number), only
// storable keys come out, and what was read saves to a file that reads back
// cleanly to the same values. Empty when all holds.
inline std::optional<std::string> settingsTextProblem(std::string_view text) {
  const ParsedSettings parsed = parseSettings(text);
  if (parsed.clean != parsed.warnings.empty()) {
    return parsed.clean ? "read cleanly, yet warned" : "refused without a warning";
  }
  if (parsed.warnings.size() > kMaxParseWarnings + 1) return "more warnings than the cap";
  for (const auto& [key, value] : parsed.values) {
    if (!isValidSettingsKey(key)) return "read a key the format cannot hold: " + key;
  }
  const ParsedSettings again = parseSettings(serialiseSettings(parsed.values));
  if (!again.clean) return "its values do not save to a clean file";
  if (again.values != parsed.values) return "its values change through a save";
  return std::nullopt;
}

}  // namespace ms::settings
