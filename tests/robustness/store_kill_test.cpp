// The settings file survives its writer being killed at any instant: a child
// saves as fast as it can and is killed with SIGKILL at a random moment, 200
// times over. After each kill the file parses cleanly and holds either the
// last save the child finished or the one it was making, never a mix; the
// next start clears the temporary file a cut save leaves and warns of nothing.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "platform/settings/file_store.hpp"
#include "platform/settings/settings_format.hpp"
#include "platform/settings/settings_test_support.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::settings {
namespace {

using testing::namesStartingWith;
using testing::WarningLog;
using testsupport::readBytes;
using testsupport::TempFolder;

constexpr int kCycles = 200;
constexpr int kWarned = -1;  // what the child reports when its store warned

// The values of save number n. Every key follows n, so a file that mixed two
// saves, or lost lines, cannot pass for either of them.
std::map<std::string, int, std::less<>> valuesOf(int n) {
  // Never 0: a key at 0 reads the same as one never written.
  return {{"cycle", n},
          {"btn_Easy", n % 2 + 1},
          {"musicOff", n / 2 % 2 + 1},
          {"PausedScene", n % 6 + 1},
          {"Resume", -n},
          {"score", n * 7919 % 100000 + 1},
          {"longer.key.name", n * 31}};
}

void report(int fd, int value) {
  [[maybe_unused]] const ssize_t sent = ::write(fd, &value, sizeof value);
}

// The child: opens the store as the game does and saves new values in a loop,
// telling the parent the number of each save once save() returned.
[[noreturn]] void saveForever(const std::filesystem::path& folder, int reportFd) {
  try {
    FileStore store(folder, [reportFd](std::string_view) { report(reportFd, kWarned); });
    for (int n = store.read("cycle") + 1;; ++n) {
      for (const auto& [key, value] : valuesOf(n)) store.write(key, value);
      store.save();
      report(reportFd, n);
    }
  } catch (...) {
    report(reportFd, kWarned);
  }
  _exit(1);
}

struct Kill {
  int lastReported = 0;  // the newest save the child said was done
  bool warned = false;
};

// Runs one writer and kills it after `delay`; reads what it reported.
Kill runAndKill(const std::filesystem::path& folder, std::chrono::microseconds delay,
                int previous) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    saveForever(folder, fds[1]);
  }
  close(fds[1]);
  usleep(static_cast<useconds_t>(delay.count()));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
  Kill k{previous, false};
  int value = 0;
  while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
    if (value == kWarned) k.warned = true;
    k.lastReported = std::max(k.lastReported, value);
  }
  close(fds[0]);
  return k;
}

TEST(StoreKillTest, EveryKillLeavesTheOldOrTheNewFileAndTheNextStartCleansUp) {
  TempFolder folder;
  const auto file = folder.path() / FileStore::kFileName;
  std::mt19937 rng(20261223);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  int onDisk = 0;  // the save number the file holds
  int cutSaves = 0;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    const Kill k = runAndKill(folder.path(), std::chrono::microseconds(delayUs(rng)), onDisk);
    ASSERT_FALSE(k.warned) << "the writer's store warned";
    if (!namesStartingWith(folder.path(), FileStore::kTempPrefix).empty()) ++cutSaves;
    if (k.lastReported == 0 && !std::filesystem::exists(file)) continue;  // killed before any save

    const ParsedSettings parsed = parseSettings(readBytes(file));
    ASSERT_TRUE(parsed.clean) << readBytes(file);
    const auto cycleKey = parsed.values.find("cycle");
    ASSERT_NE(cycleKey, parsed.values.end()) << readBytes(file);
    const int n = cycleKey->second;
    EXPECT_TRUE(n == k.lastReported || n == k.lastReported + 1)
        << "the file holds save " << n << ", the writer had finished save " << k.lastReported;
    ASSERT_EQ(parsed.values, valuesOf(n)) << readBytes(file);
    onDisk = n;

    // The next start: no warning, the values of that save, no temporary file.
    WarningLog warnings;
    const FileStore next(folder.path(), warnings.sink());
    EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
    EXPECT_EQ(next.read("cycle"), n);
    EXPECT_TRUE(namesStartingWith(folder.path(), FileStore::kTempPrefix).empty());
  }
  EXPECT_TRUE(namesStartingWith(folder.path(), "settings.bad-").empty());
  EXPECT_GT(onDisk, 0) << "no save ever finished";
  // Proof that kills landed inside saves, where a torn file could have come from.
  EXPECT_GT(cutSaves, 0);
}

}  // namespace
}  // namespace ms::settings
