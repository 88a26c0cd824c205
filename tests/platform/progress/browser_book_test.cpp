#include "platform/progress/sqlite/browser_book.hpp"

#include <fstream>
#include <set>

#include "platform/progress/sqlite/bad_journal.hpp"
#include "platform/progress/sqlite/schema.hpp"
#include "progress_test_support.hpp"
#include "support/file_bytes.hpp"

namespace ms::test {
namespace {

using progress::BrowserBook;
using progress::BrowserStorage;
using progress::LogMode;
using progress::SqliteJournal;

std::set<std::string> filesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A browser copies the book's folder to lasting storage between quizzes: with
// a rollback journal the file alone, copied while the game still has it
// open, holds every committed quiz.
TEST(ProgressRollbackBook, TheFileAloneHoldsEveryCommittedQuiz) {
  TempFolder dir;
  TempFolder copy;
  Warnings warnings;
  SqliteJournal book(dir.path(), warnings.sink(), {}, LogMode::Rollback);
  ASSERT_TRUE(book.persistent());
  EXPECT_EQ(book.pragma("journal_mode"), "delete");
  EXPECT_EQ(book.pragma("synchronous"), "2") << "2 is FULL";
  for (int right = 4; right < 7; ++right) ASSERT_TRUE(book.record(quiz("x", right)));
  EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"progress.sqlite3"});
  std::filesystem::copy_file(bookIn(dir), bookIn(copy));

  SqliteJournal copied(copy.path(), warnings.sink(), {}, LogMode::Rollback);
  EXPECT_EQ(copied.figures(kCharted).lastRights[2], (std::vector<int>{4, 5, 6}));
  EXPECT_TRUE(warnings.lines.empty());
}

// A bad book's side files go with it: a rollback journal left beside a fresh
// book would be played back into it.
TEST(ProgressMoveAside, TakesTheSideFilesAlong) {
  TempFolder dir;
  for (const char* side : {"", "-wal", "-shm", "-journal"}) {
    std::ofstream(bookIn(dir).string() + side, std::ios::binary) << "bytes of " << side;
  }
  const Result<std::filesystem::path> moved = progress::moveJournalAside(bookIn(dir), 0);
  ASSERT_TRUE(moved) << moved.error();
  const std::string bad = moved->filename().string();
  EXPECT_EQ(filesIn(dir.path()),
            (std::set<std::string>{bad, bad + "-wal", bad + "-shm", bad + "-journal"}));
  EXPECT_EQ(testsupport::readBytes(moved->string() + "-journal"), "bytes of -journal");
}

// The book as the page opens it, for each answer of the page's storage.
struct StorageCase {
  const char* name;
  BrowserStorage::State state;
  bool fallbackFolder;     // a folder for a game without a browser
  bool newerBookInFolder;  // the folder holds a newer game's book
  bool persistent;         // the book outlives the session
  int warnings;
  int keepsPerQuiz;  // copies asked of the page after each recorded quiz
};

class ProgressBrowserBook : public ::testing::TestWithParam<StorageCase> {};

TEST_P(ProgressBrowserBook, OpensWhereThePageKeepsItAndAsksForACopyAfterEachQuiz) {
  const StorageCase& c = GetParam();
  TempFolder storageFolder;
  TempFolder fallback;
  if (c.newerBookInFolder) {
    progress::Database db(bookIn(storageFolder).string());
    progress::migrate(db);
    db.exec("UPDATE schema_version SET version = 99");
  }
  const BrowserStorage storage{c.state, storageFolder.path(), "SecurityError"};
  Warnings warnings;
  int keeps = 0;
  {
    BrowserBook book(storage, c.fallbackFolder ? fallback.path() : std::filesystem::path{},
                     warnings.sink(), [&] { ++keeps; });
    EXPECT_EQ(book.journal().persistent(), c.persistent);
    ASSERT_TRUE(book.record(quiz("+", 8)));
    ASSERT_TRUE(book.record(quiz("+", 9)));
    EXPECT_EQ(book.figures(kCharted).lastRights[0], (std::vector<int>{8, 9}))
        << "the session's quizzes are shown whatever the storage";
    if (c.persistent) {
      EXPECT_EQ(book.journal().pragma("journal_mode"), "delete");
    }
  }
  EXPECT_EQ(keeps, 2 * c.keepsPerQuiz);
  ASSERT_EQ(static_cast<int>(warnings.lines.size()), c.warnings);
  if (c.state == BrowserStorage::State::Refused) {
    EXPECT_NE(warnings.lines[0].find("SecurityError"), std::string::npos) << warnings.lines[0];
  }
  // Where the quizzes were kept, they are found again.
  const std::filesystem::path kept =
      c.state == BrowserStorage::State::Ready ? storageFolder.path() : fallback.path();
  if (c.persistent) {
    SqliteJournal reopened(kept, {});
    EXPECT_EQ(reopened.figures(kCharted).quizzes, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBrowserBook,
    ::testing::Values(
        StorageCase{"Ready", BrowserStorage::State::Ready, false, false, true, 0, 1},
        StorageCase{"ReadyWithANewerBook", BrowserStorage::State::Ready, false, true, false, 1, 0},
        StorageCase{"Refused", BrowserStorage::State::Refused, true, false, false, 1, 0},
        StorageCase{"NoBrowserWithAFolder", BrowserStorage::State::Absent, true, false, true, 0, 0},
        StorageCase{"NoBrowserNoFolder", BrowserStorage::State::Absent, false, false, false, 0, 0}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ms::test
