#pragma once
#include <ctime>
#include <filesystem>

#include "platform/base/result.hpp"

namespace ms::progress {

// Renames the journal `progress.sqlite3` to `progress.bad-<YYYYmmdd-HHMMSS>.sqlite3`
// (local time `now`; -2, -3 ... rather than replacing an earlier one), and
// its -wal, -shm and -journal files with it, so they still open together. Gives
// the journal's new path.
[[nodiscard]] Result<std::filesystem::path> moveJournalAside(const std::filesystem::path& file,
                                                             std::time_t now);

// Renames only the write-ahead log beside `file` (and its shared-memory
// index) to `progress.bad-<YYYYmmdd-HHMMSS>.sqlite3-wal` (and -shm), leaving
// the book itself where it is. Gives the log's new path.
[[nodiscard]] Result<std::filesystem::path> moveLogAside(const std::filesystem::path& file,
                                                         std::time_t now);

}  // namespace ms::progress
