#pragma once
#include <ctime>
#include <filesystem>
#include <string>

namespace ms::progress {

struct MoveAsideResult {
  std::filesystem::path movedTo;  // empty on failure
  std::string error;
};

// Renames the journal `progress.sqlite3` to `progress.bad-<YYYYmmdd-HHMMSS>.sqlite3`
// (local time `now`; -2, -3 ... rather than replacing an earlier one), and
// its -wal, -shm and -journal files with it, so they still open together.
MoveAsideResult moveJournalAside(const std::filesystem::path& file, std::time_t now);

}  // namespace ms::progress
