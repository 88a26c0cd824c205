#include "platform/progress/sqlite/bad_journal.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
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
  // A log left by a crash belongs to the bad file: beside a fresh book it
  // would be played back into it. An empty one (left by the look that judged
  // the file) holds nothing and goes, with its index.
  const bool logHoldsFrames = std::filesystem::file_size(file.string() + "-wal", ec) > 0 && !ec;
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path from = file.string() + side;
    std::error_code sideError;
    if (!std::filesystem::exists(from, sideError)) continue;
    if (std::string_view(side) != "-journal" && !logHoldsFrames) {
      std::filesystem::remove(from, sideError);
    } else {
      std::filesystem::rename(from, target.string() + side, sideError);
    }
  }
  return target;
}

Result<std::filesystem::path> moveLogAside(const std::filesystem::path& file, std::time_t now) {
  const std::filesystem::path base = freeName(file.parent_path(), stamp(now));
  if (base.empty()) return fail("cannot read the folder");
  const std::filesystem::path target = base.string() + "-wal";
  std::error_code ec;
  std::filesystem::rename(file.string() + "-wal", target, ec);
  if (ec) return fail(ec.message());
  // The index of the old log would describe frames that are no longer there.
  std::error_code sideError;
  std::filesystem::rename(file.string() + "-shm", base.string() + "-shm", sideError);
  return target;
}

}  // namespace ms::progress
