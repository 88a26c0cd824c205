/*
 * Drives one store at a time through a real temporary folder and checks what reaches the disk and
 * when. Values are written into memory, save() or flush() or the destructor carries them to the
 * file, and a second store on the same folder shows what would be read at the next start. The
 * count of file writes tells a skipped save from one that wrote the same bytes again. Warnings go
 * to the fixture's log, which most tests expect to stay empty or to hold a single line.
 */
#include "platform/settings/file_store.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>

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

class SettingsFileStore : public ::testing::Test {
 protected:
  fs::path file() const { return folder_.path() / FileStore::kFileName; }
  FileStore open() { return FileStore(folder_.path(), log_.sink()); }

  TempFolder folder_;
  WarningLog log_;
};

// A failed stat is reported as a test failure and gives 0, because info starts zeroed.
ino_t inodeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_ino;
}

TEST_F(SettingsFileStore, ValuesSurviveAReopen) {
  {
    FileStore store = open();
    EXPECT_EQ(store.read("never"), 0);
    store.write("best", 42);
    store.write("max", INT_MAX);
    store.write("min", INT_MIN);
    store.write("best", 43);
    EXPECT_EQ(store.read("best"), 43);
    store.save();
    // Four writes to three keys go out together in one file write.
    EXPECT_EQ(store.fileWrites(), 1u);
  }
  FileStore reopened = open();
  EXPECT_EQ(reopened.read("best"), 43);
  EXPECT_EQ(reopened.read("max"), INT_MAX);
  EXPECT_EQ(reopened.read("min"), INT_MIN);
  EXPECT_EQ(reopened.read("never"), 0);
  EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
}

TEST_F(SettingsFileStore, WritesTheFileOnlyWhenSomethingChanged) {
  FileStore store = open();
  for (int frame = 0; frame < 60; ++frame) store.save();
  // A key never written reads 0 already, so storing 0 is no change and does not even create the
  // file.
  store.write("zero", 0);
  store.save();
  EXPECT_EQ(store.fileWrites(), 0u);
  EXPECT_FALSE(fs::exists(file()));

  store.write("a", 1);
  for (int frame = 0; frame < 60; ++frame) store.save();
  EXPECT_EQ(store.fileWrites(), 1u);

  store.write("a", 1);
  store.save();
  store.write("a", 2);
  // Changes are judged against what was last saved: 1 to 2 and back to 1 leaves nothing for save()
  // or flush() to write.
  store.write("a", 1);
  store.save();
  store.flush();
  EXPECT_EQ(store.fileWrites(), 1u);

  store.write("a", 2);
  store.save();
  EXPECT_EQ(store.fileWrites(), 2u);
  EXPECT_EQ(readBytes(file()), serialiseSettings({{"a", 2}}));
}

TEST_F(SettingsFileStore, AReopenedFileCountsAsSaved) {
  {
    FileStore store = open();
    // No save() here: the destructor at the end of the block puts a=1 on disk for the next store
    // to load.
    store.write("a", 1);
  }
  FileStore store = open();
  store.save();
  store.write("a", 1);
  store.save();
  EXPECT_EQ(store.fileWrites(), 0u);
}

// The old file is replaced by a rename, never rewritten in place: a reader
// holding the old file (here a hard link) sees it whole, and no temp file stays.
TEST_F(SettingsFileStore, SaveReplacesTheFileWhole) {
  FileStore store = open();
  store.write("a", 1);
  store.save();
  const std::string oldBytes = readBytes(file());
  const fs::path oldLink = folder_.path() / "old-link";
  fs::create_hard_link(file(), oldLink);
  const ino_t oldInode = inodeOf(file());

  store.write("b", 2);
  store.save();
  // The link still holds the old inode, so its number cannot have been reused, and a different one
  // means a new file took over the name.
  EXPECT_NE(inodeOf(file()), oldInode);
  EXPECT_EQ(readBytes(oldLink), oldBytes);
  EXPECT_EQ(readBytes(file()), serialiseSettings({{"a", 1}, {"b", 2}}));
  EXPECT_TRUE(namesStartingWith(folder_.path(), FileStore::kTempPrefix).empty());
}

TEST_F(SettingsFileStore, DestructorSavesUnsavedChanges) {
  {
    FileStore store = open();
    store.write("a", 9);
  }
  EXPECT_EQ(readBytes(file()), serialiseSettings({{"a", 9}}));
}

TEST_F(SettingsFileStore, RemovesTempFilesLeftByACrashedSave) {
  const std::string good = serialiseSettings({{"a", 5}});
  writeBytes(file(), good);
  // One leftover is cut off in the middle of a line and one is empty. Both go by their name alone,
  // while unrelated.txt shows that other files in the folder stay.
  writeBytes(folder_.path() / "settings.txt.tmp-12345", "# math-sprint settings v1\na=");
  writeBytes(folder_.path() / "settings.txt.tmp-1", "");
  writeBytes(folder_.path() / "unrelated.txt", "keep");

  FileStore store = open();
  EXPECT_EQ(store.read("a"), 5);
  EXPECT_TRUE(namesStartingWith(folder_.path(), FileStore::kTempPrefix).empty());
  EXPECT_EQ(readBytes(file()), good);
  EXPECT_TRUE(fs::exists(folder_.path() / "unrelated.txt"));
  EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
}

TEST_F(SettingsFileStore, KeyTheFileCannotHoldLivesInMemoryWithOneWarning) {
  FileStore store = open();
  store.write("has space", 5);
  // The second write of the refused key must change the value in memory without adding a second
  // warning.
  store.write("has space", 6);
  store.write("ok", 1);
  EXPECT_EQ(store.read("has space"), 6);
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_NE(log_.lines[0].find("'has space'"), std::string::npos) << log_.lines[0];
  store.save();
  EXPECT_EQ(readBytes(file()), serialiseSettings({{"ok", 1}}));
}

TEST_F(SettingsFileStore, CreatesAMissingFolder) {
  // Two levels are missing, so the store has to create the parent as well.
  const fs::path nested = folder_.path() / "data" / "math-sprint";
  {
    FileStore store(nested, log_.sink());
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(store.persistent());
    store.write("a", 1);
    store.save();
  }
  EXPECT_EQ(readBytes(nested / FileStore::kFileName), serialiseSettings({{"a", 1}}));
  EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
}

// A folder below a regular file cannot be created, not even by root.
TEST_F(SettingsFileStore, UnusableFolderWarnsOnceAndKeepsValuesInMemory) {
  const fs::path blocker = folder_.path() / "a-file";
  writeBytes(blocker, "not a folder");
  const fs::path impossible = blocker / "sub";
  // Two unusable paths: one below a regular file, and the regular file itself.
  for (const fs::path& folder : {impossible, blocker}) {
    log_.lines.clear();
    {
      FileStore store(folder, log_.sink());
      EXPECT_FALSE(store.persistent());
      store.write("a", 3);
      EXPECT_EQ(store.read("a"), 3);
      for (int frame = 0; frame < 60; ++frame) store.save();
      store.flush();
      EXPECT_EQ(store.fileWrites(), 0u);
    }
    // Checked after the block, so that a warning given by the destructor would be counted too.
    ASSERT_EQ(log_.lines.size(), 1u) << folder;
    EXPECT_NE(log_.lines[0].find(folder.string()), std::string::npos) << log_.lines[0];
    EXPECT_EQ(readBytes(blocker), "not a folder");
  }
}

}  // namespace
}  // namespace ms::settings
