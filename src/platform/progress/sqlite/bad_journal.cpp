/*
 * Sets a journal file aside under a time-stamped name in its own folder. A free name is found
 * first, then the main file is renamed, and its side files follow under the same new name. If no
 * name can be found or the main rename fails, the side files are left where they are.
 */
#include "platform/progress/sqlite/bad_journal.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <system_error>

namespace ms::progress {
namespace {

std::string stamp(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return text.data();
}

std::filesystem::path freeName(const std::filesystem::path& folder, const std::string& base) {
  for (int n = 1;; ++n) {
    // The first try has no suffix; if that name is taken, -2 follows, then -3.
    const std::string suffix = n == 1 ? "" : "-" + std::to_string(n);
    std::string name = "progress.bad-";
    name.append(base).append(suffix).append(".sqlite3");
    std::filesystem::path candidate = folder / name;
    std::error_code ec;
    if (!std::filesystem::exists(candidate, ec) && !ec) return candidate;
    // An empty path tells the caller that the folder could not be examined.
    if (ec) return {};
  }
}

}  // namespace

Result<std::filesystem::path> moveJournalAside(const std::filesystem::path& file, std::time_t now) {
  const std::filesystem::path target = freeName(file.parent_path(), stamp(now));
  if (target.empty()) return fail("cannot read the folder");
  std::error_code ec;
  std::filesystem::rename(file, target, ec);
  if (ec) return fail(ec.message());
  // A rollback journal left by a crash belongs to the bad file: beside a
  // fresh book it would be played back into it.
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path from = file.string() + side;
    std::error_code sideError;
    if (std::filesystem::exists(from, sideError)) {
      // SQLite finds these files by the database's full name plus the suffix, so the suffix goes
      // after .sqlite3.
      std::filesystem::rename(from, target.string() + side, sideError);
    }
  }
  return target;
}

}  // namespace ms::progress
