// Two games on one data folder, and files a hand or another program made:
// each save applies only what this game changed onto the file as it is now,
// a saved file always reads back, and a save keeps the file's permissions.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

class SharedFolder : public ::testing::Test {
 protected:
  fs::path file() const { return folder_.path() / FileStore::kFileName; }
  FileStore open(FileStore::KeyFilter isGameKey = {}) {
    return FileStore(folder_.path(), log_.sink(), {}, std::move(isGameKey));
  }
  ValueMap onDisk() const { return parseSettings(readBytes(file())).values; }

  TempFolder folder_;
  WarningLog log_;
};

// A window and the bot, say: both started from the same file.
TEST_F(SharedFolder, EachGamesChangesSurviveTheOthersSaves) {
  writeBytes(file(), serialiseSettings({{"btn_Easy", 1}, {"musicOn", 1}}));
  FileStore first = open();
  FileStore second = open();

  first.write("btn_Easy", 0);
  first.write("btn_Hard", 1);
  first.save();
  second.write("musicOn", 0);
  second.write("musicOff", 1);
  second.save();
  EXPECT_EQ(onDisk(),
            (ValueMap{{"btn_Easy", 0}, {"btn_Hard", 1}, {"musicOff", 1}, {"musicOn", 0}}));

  // The same key: the later save wins, whichever game made it.
  first.write("plus", 2);
  first.save();
  second.write("plus", 3);
  second.flush();
  EXPECT_EQ(onDisk().at("plus"), 3);
  first.write("plus", 4);
  first.save();
  EXPECT_EQ(onDisk().at("plus"), 4);
  EXPECT_EQ(onDisk().at("musicOff"), 1) << "a save brought back a value the other game changed";
  EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
  EXPECT_TRUE(namesStartingWith(folder_.path(), FileStore::kTempPrefix).empty());
}

// The file went away (or was damaged) between two saves: nothing this game
// knows is lost with it.
TEST_F(SharedFolder, ASaveAfterTheFileWentAwayWritesEverythingTheGameKnows) {
  FileStore store = open();
  store.write("a", 1);
  store.save();
  store.write("b", 2);
  fs::remove(file());
  store.save();
  EXPECT_EQ(onDisk(), (ValueMap{{"a", 1}, {"b", 2}}));

  writeBytes(file(), "garbage\n");
  store.write("c", 3);
  store.save();
  EXPECT_EQ(onDisk(), (ValueMap{{"a", 1}, {"b", 2}, {"c", 3}}));
  ASSERT_EQ(namesStartingWith(folder_.path(), kBadFilePrefix).size(), 1u);
  EXPECT_EQ(readBytes(folder_.path() / namesStartingWith(folder_.path(), kBadFilePrefix)[0]),
            "garbage\n");
}

// Keys of another version (or planted by a program gone wrong) must not make
// a file the next start refuses, and the game's own keys never give way.
TEST_F(SharedFolder, ASaveStaysWithinTheReadersLimitAndKeepsEveryGameKey) {
  const auto isGameKey = [](std::string_view key) { return key.starts_with("zz"); };
  {
    FileStore store = open(isGameKey);
    store.write("zz_first", 1);
    const std::string padding(56, 'x');
    for (int i = 0; i < 20000; ++i) store.write(padding + std::to_string(i), 1);
    store.write("zz_last", 2);
    store.save();
    store.write("zz_last", 3);
    store.save();
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("keys the game does not use"), std::string::npos) << log_.lines[0];
    EXPECT_LE(fs::file_size(file()), FileStore::kMaxFileBytes);
  }
  log_.lines.clear();
  FileStore reopened = open(isGameKey);
  EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
  EXPECT_EQ(reopened.read("zz_first"), 1);
  EXPECT_EQ(reopened.read("zz_last"), 3);
  EXPECT_TRUE(namesStartingWith(folder_.path(), kBadFilePrefix).empty());
}

TEST_F(SharedFolder, HandEditedFilesReadAsTheirValuesWithoutAWarning) {
  const std::string header(kSettingsHeader);
  for (const std::string& text :
       {header + "\r\nbtn_Hard=1\r\nplus=-3\r\n", header + "\nbtn_Hard = 1\nplus= -3\n"}) {
    writeBytes(file(), text);
    log_.lines.clear();
    FileStore store = open();
    EXPECT_EQ(store.read("btn_Hard"), 1);
    EXPECT_EQ(store.read("plus"), -3);
    EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
    EXPECT_TRUE(namesStartingWith(folder_.path(), kBadFilePrefix).empty());
    // The next save writes the game's own form.
    store.write("bar", 1);
    store.save();
    EXPECT_EQ(readBytes(file()), serialiseSettings({{"bar", 1}, {"btn_Hard", 1}, {"plus", -3}}));
  }
}

mode_t permissionsOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

TEST_F(SharedFolder, ASaveKeepsTheFilesPermissionBits) {
  for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
    writeBytes(file(), serialiseSettings({{"a", 1}}));
    ASSERT_EQ(::chmod(file().c_str(), mode), 0);
    FileStore store = open();
    store.write("a", static_cast<int>(mode));
    store.save();
    ASSERT_EQ(store.fileWrites(), 1u);
    EXPECT_EQ(permissionsOf(file()), mode) << std::oct << mode;
  }
}

}  // namespace
}  // namespace ms::settings
