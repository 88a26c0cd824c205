#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/settings_store.hpp"

namespace ms::settings::testing {

namespace fs = std::filesystem;

// Sorted names of the entries in `folder` that start with `prefix`.
inline std::vector<std::string> namesStartingWith(const fs::path& folder, std::string_view prefix) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Collects every warning a store gives.
struct WarningLog {
  std::vector<std::string> lines;
  WarningSink sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

}  // namespace ms::settings::testing
