// Two games on one data folder, in two processes, each saving a new value in
// a loop and now and then starting again (a start clears what dead games left
// while the other game may be saving). After both quit, each one's last value
// is in the file, and neither saw a save fail.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/settings/bad_file.hpp"
#include "platform/settings/file_store.hpp"
#include "platform/settings/settings_format.hpp"
#include "platform/settings/settings_test_support.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::settings {
namespace {

using testing::namesStartingWith;
using testsupport::readBytes;
using testsupport::TempFolder;

constexpr int kSaves = 200;
constexpr int kRestartEvery = 20;

// One game: exits 0 when every save worked and nothing was warned.
[[noreturn]] void play(const std::filesystem::path& folder, const std::string& name) {
  int warnings = 0;
  const WarningSink sink = [&](std::string_view line) {
    ++warnings;
    std::fprintf(stderr, "%s: %.*s\n", name.c_str(), static_cast<int>(line.size()), line.data());
  };
  {
    std::optional<FileStore> store;
    store.emplace(folder, sink);
    for (int n = 1; n <= kSaves; ++n) {
      if (n % kRestartEvery == 0) store.emplace(folder, sink);
      store->write(name, n);
      store->write("shared", n);
      store->save();
    }
  }
  _exit(warnings == 0 ? 0 : 1);
}

TEST(StoreSharingTest, TwoGamesSavingAtOnceKeepEachOthersValues) {
  TempFolder folder;
  const std::string names[] = {"first", "second"};
  pid_t games[2] = {};
  for (int i = 0; i < 2; ++i) {
    games[i] = fork();
    ASSERT_GE(games[i], 0);
    if (games[i] == 0) play(folder.path(), names[i]);
  }
  for (int i = 0; i < 2; ++i) {
    int status = 0;
    ASSERT_EQ(waitpid(games[i], &status, 0), games[i]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << names[i] << " warned or ended badly (its warnings are on stderr)";
  }
  const std::string text = readBytes(folder.path() / FileStore::kFileName);
  const ParsedSettings parsed = parseSettings(text);
  ASSERT_TRUE(parsed.clean) << text;
  for (const std::string& name : names) {
    ASSERT_EQ(parsed.values.count(name), 1u) << text;
    EXPECT_EQ(parsed.values.at(name), kSaves) << name << "'s last save was lost";
  }
  EXPECT_EQ(parsed.values.at("shared"), kSaves);
  EXPECT_TRUE(namesStartingWith(folder.path(), FileStore::kTempPrefix).empty());
  EXPECT_TRUE(namesStartingWith(folder.path(), kBadFilePrefix).empty());
}

}  // namespace
}  // namespace ms::settings
