/*
 * Checks how FileStore starts when the settings path holds something it cannot fully read. It
 * should move the entry aside, warn once, keep the values it could read and write them to a fresh
 * file. A table of bad entries runs through one parameterised test, which plants an entry, opens a
 * store on the folder and then reopens it. A second fixture fixes the clock to test the names
 * given to moved files, and also covers a move that fails and a file without read permission.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/settings/bad_file.hpp"
#include "platform/settings/file_store.hpp"
#include "platform/settings/settings_format.hpp"
#include "platform/settings/settings_test_support.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::settings {
namespace {

namespace fs = std::filesystem;
using testing::namesStartingWith;
using testing::WarningLog;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

const std::string kHeader = std::string(kSettingsHeader) + "\n";

// What sits at the settings path when the game starts.
enum class Planted { kFile, kDirectory, kNamedPipe };

// One bad entry and what should come of it: the fresh file must hold exactly the kept values, and
// the single warning must contain the problem text.
struct BadFileCase {
  const char* name;
  Planted planted;
  std::string bytes;  // the file, or a file inside the planted directory
  ValueMap kept;
  const char* problem;  // a piece of the warning
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Failures then show the case name instead of the raw contents.
void PrintTo(const BadFileCase& c, std::ostream* out) {
  *out << c.name;
}

// Newlines pad the text to 10 bytes past the limit before beta is added. Its case expects alpha
// alone, so a value beyond the limit must not be picked up.
std::string oversizedFile() {
  std::string text = kHeader + "alpha=1\n";
  text.resize(FileStore::kMaxFileBytes + 10, '\n');
  return text + "beta=2\n";
}

// Texts with NUL bytes are built with an explicit length, since they would otherwise end at the
// first NUL. The Binary literal is split after \x7f because the E that follows is a hex digit and
// would join the escape. OutOfRange sits on both sides of the limit: 2147483648 is one more than
// an int holds, while -2147483648 is the smallest int and is kept. For a repeated key the first
// value wins.
const BadFileCase kBadFiles[] = {
    {"Truncated", Planted::kFile, kHeader + "alpha=3\nbeta=", {{"alpha", 3}}, "line 3"},
    {"PartialHeader", Planted::kFile, "# math-spr", {}, "unknown version header"},
    {"Empty", Planted::kFile, "", {}, "empty"},
    {"Binary",
     Planted::kFile,
     std::string("\x7f"
                 "ELF\x02\x01\x01\0\0\0\xff\xfe\n\x03=",
                 15),
     {},
     "line 1"},
    {"BinaryAmongValues",
     Planted::kFile,
     kHeader + "alpha=1\n" + std::string("\0\xff\xfe\x01\n", 5) + "beta=2\n",
     {{"alpha", 1}, {"beta", 2}},
     "line 3: line holds a NUL byte"},
    {"OverlongLine",
     Planted::kFile,
     kHeader + "alpha=1\nlong=" + std::string(300, '1') + "\nbeta=2\n",
     {{"alpha", 1}, {"beta", 2}},
     "line 3: line is longer than 256 bytes"},
    {"NonNumeric",
     Planted::kFile,
     kHeader + "alpha=one\nbeta=2\n",
     {{"beta", 2}},
     "line 2: value 'one' is not a whole number"},
    {"OutOfRange",
     Planted::kFile,
     kHeader + "alpha=2147483648\nbeta=-2147483648\n",
     {{"beta", INT_MIN}},
     "line 2: value '2147483648' is out of the 32-bit range"},
    {"DuplicateKey",
     Planted::kFile,
     kHeader + "alpha=1\nalpha=2\n",
     {{"alpha", 1}},
     "line 3: key 'alpha' appears again"},
    {"MissingHeader",
     Planted::kFile,
     "alpha=1\nbeta=2\n",
     {{"alpha", 1}, {"beta", 2}},
     "missing version header"},
    {"NewerVersion",
     Planted::kFile,
     "# math-sprint settings v2\nalpha=1\n",
     {{"alpha", 1}},
     "unknown version header"},
    {"Oversized", Planted::kFile, oversizedFile(), {{"alpha", 1}}, "larger than 1 MiB"},
    {"Directory", Planted::kDirectory, "inside", {}, "is a directory"},
    {"NamedPipe", Planted::kNamedPipe, "", {}, "is a named pipe"},
};

class SettingsFileStoreBadFile : public ::testing::TestWithParam<BadFileCase> {
 protected:
  fs::path file() const { return folder_.path() / FileStore::kFileName; }

  // Has to run before a store is opened on the folder. A failed ASSERT in here returns from this
  // helper only, not from the test that called it.
  void plant(const BadFileCase& c) const {
    switch (c.planted) {
      case Planted::kFile:
        writeBytes(file(), c.bytes);
        break;
      case Planted::kDirectory:
        fs::create_directory(file());
        writeBytes(file() / "inside.txt", c.bytes);
        break;
      case Planted::kNamedPipe:
        ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
        break;
    }
  }

  // The moved-aside entry must hold exactly what was planted.
  void expectPreserved(const BadFileCase& c, const fs::path& aside) const {
    switch (c.planted) {
      case Planted::kFile:
        EXPECT_EQ(readBytes(aside), c.bytes);
        break;
      case Planted::kDirectory:
        EXPECT_EQ(readBytes(aside / "inside.txt"), c.bytes);
        break;
      case Planted::kNamedPipe:
        // Only the type is checked, because opening a pipe for reading blocks while nobody has it
        // open for writing.
        EXPECT_TRUE(fs::is_fifo(aside));
        break;
    }
  }

  TempFolder folder_;
  WarningLog log_;
};

TEST_P(SettingsFileStoreBadFile, MovesItAsideAndWritesWhatItCouldReadToAFreshFileAtOnce) {
  const BadFileCase& c = GetParam();
  plant(c);
  {
    FileStore store(folder_.path(), log_.sink());
    // The constructor alone has to do the move, the warning and the rewrite; nothing else has been
    // called on the store yet.
    ASSERT_EQ(log_.lines.size(), 1u);
    const std::string& warning = log_.lines[0];
    const std::vector<std::string> aside = namesStartingWith(folder_.path(), kBadFilePrefix);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(warning.find(file().string()), std::string::npos) << warning;
    EXPECT_NE(warning.find((folder_.path() / aside[0]).string()), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.problem), std::string::npos) << warning;
    expectPreserved(c, folder_.path() / aside[0]);
    // Written at once: a game killed before its first save keeps them too.
    EXPECT_EQ(store.fileWrites(), 1u);
    EXPECT_EQ(readBytes(file()), serialiseSettings(c.kept));
    // Nothing has changed since the rewrite at opening, so this save must not touch the file
    // again.
    store.save();
    EXPECT_EQ(store.fileWrites(), 1u);
    // No save follows. The reopened store must still find the value, so closing the store has to
    // write it.
    store.write("fresh", 7);
  }
  ValueMap expected = c.kept;
  expected["fresh"] = 7;
  FileStore reopened(folder_.path(), log_.sink());
  // Still the one warning from the first opening: the rewritten file loads without complaint and
  // is not moved aside.
  EXPECT_EQ(log_.lines.size(), 1u) << log_.lines.back();
  for (const auto& [key, value] : expected) EXPECT_EQ(reopened.read(key), value) << key;
  EXPECT_EQ(readBytes(file()), serialiseSettings(expected));
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileStoreBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& param) { return std::string(param.param.name); });

class SettingsFileStoreSetAside : public ::testing::Test {
 protected:
  fs::path file() const { return folder_.path() / FileStore::kFileName; }
  // With the clock fixed, every store wants the same time in the name of a moved file, so the
  // names clash on purpose.
  FileStore open() {
    return FileStore(folder_.path(), log_.sink(), [] { return std::time_t{1700000000}; });
  }

  TempFolder folder_;
  WarningLog log_;
};

TEST_F(SettingsFileStoreSetAside, NeverReplacesAnEarlierBadFile) {
  // Each round plants a new bad file over the fresh one left by the round before, and its store is
  // closed before the next begins.
  for (int round = 1; round <= 3; ++round) {
    writeBytes(file(), "bad " + std::to_string(round));
    FileStore store = open();
  }
  const std::vector<std::string> aside = namesStartingWith(folder_.path(), kBadFilePrefix);
  ASSERT_EQ(aside.size(), 3u);
  const std::string& first = aside[0];
  // The first name has no suffix, so its length must match exactly. The next check wants eight
  // digits after the prefix before the first other character, the dash between date and time.
  EXPECT_EQ(first.size(), std::string("settings.bad-YYYYmmdd-HHMMSS").size()) << first;
  EXPECT_EQ(first.find_first_not_of("0123456789", kBadFilePrefix.size()),
            kBadFilePrefix.size() + 8);
  EXPECT_EQ(aside[1], first + "-2");
  EXPECT_EQ(aside[2], first + "-3");
  EXPECT_EQ(readBytes(folder_.path() / first), "bad 1");
  EXPECT_EQ(readBytes(folder_.path() / aside[1]), "bad 2");
  EXPECT_EQ(readBytes(folder_.path() / aside[2]), "bad 3");
}

// If the bad file cannot go aside it must stay untouched: nothing is saved.
TEST_F(SettingsFileStoreSetAside, LeavesTheFileAloneWhenItCannotBeMoved) {
  // A bad file that still has one readable value, so the test can show that alpha is usable in
  // memory while nothing is written.
  const std::string bad = kHeader + "alpha=1\nbeta=x\n";
  writeBytes(file(), bad);
  { FileStore probe = open(); }
  // The clock is fixed, so every name it could pick is now taken.
  const std::string taken = namesStartingWith(folder_.path(), kBadFilePrefix).at(0);
  // Together with the plain name this takes 1000 names. If the store went on to try -1001, the
  // move would succeed and the test would fail.
  for (int n = 2; n <= 1000; ++n)
    writeBytes(folder_.path() / (taken + "-" + std::to_string(n)), "");
  // The probe moved the first copy aside and left a fresh file here, so the bad text has to be
  // planted again.
  writeBytes(file(), bad);
  log_.lines.clear();
  {
    FileStore store = open();
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("could not move it aside"), std::string::npos) << log_.lines[0];
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.read("alpha"), 1);
    store.write("gamma", 3);
    store.save();
    EXPECT_EQ(store.fileWrites(), 0u);
  }
  // Read after the store has been destroyed, so this also shows that closing it wrote nothing.
  EXPECT_EQ(readBytes(file()), bad);
  EXPECT_EQ(log_.lines.size(), 1u);
}

TEST_F(SettingsFileStoreSetAside, UnreadableFile) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "running as root, permissions do not stop reads; the directory and named "
                    "pipe cases cover files that cannot be read";
  }
  // The content is valid, so the missing permission is the only thing wrong with it.
  writeBytes(file(), serialiseSettings({{"a", 1}}));
  // Renaming a file needs write access to its folder, not to the file, so it can still be moved
  // aside.
  fs::permissions(file(), fs::perms::none);
  FileStore store = open();
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_NE(log_.lines[0].find("cannot read"), std::string::npos) << log_.lines[0];
  const std::vector<std::string> aside = namesStartingWith(folder_.path(), kBadFilePrefix);
  ASSERT_EQ(aside.size(), 1u);
  // The mode moves with the file, so reading has to be allowed again before the bytes can be
  // compared.
  fs::permissions(folder_.path() / aside[0], fs::perms::owner_read);
  EXPECT_EQ(readBytes(folder_.path() / aside[0]), serialiseSettings({{"a", 1}}));
  store.write("b", 2);
  store.save();
  // The old value could not be read, so only the new one is in the fresh file; the old one
  // survives in the file set aside.
  EXPECT_EQ(readBytes(file()), serialiseSettings({{"b", 2}}));
}

}  // namespace
}  // namespace ms::settings
