#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/base/result.hpp"
#include "platform/progress/journal.hpp"
#include "platform/settings/child_stores.hpp"

namespace ms::app {

// The child a run plays for: the one named by --child (exactly, else the
// one name that differs only in capitals), else the one chosen last, else
// the first. Fails, naming the family's children, for a name none has.
[[nodiscard]] Result<std::int64_t> startingChild(progress::Journal& book, const std::string& name);

// Where a child's settings are kept: the first child's in the data folder
// itself (so a family that never adds a child keeps the files it has),
// another's in a folder of their own beside them.
std::filesystem::path childFolder(const std::filesystem::path& folder, std::int64_t child);

// A child's settings file in their folder (made private if new), saved on a
// thread of its own; its flush waits for every save.
settings::ChildStore openChildFile(const std::filesystem::path& folder, std::int64_t child,
                                   settings::WarningSink warn);

}  // namespace ms::app
