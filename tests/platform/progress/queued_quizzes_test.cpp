// Quizzes the book cannot take at once (a full disk, another game's lock)
// wait in memory, counted on the progress screen, and go into the book
// later, oldest first, each exactly once.
#include <sys/resource.h>

#include <csignal>

#include "in_child.hpp"
#include "progress_test_support.hpp"

namespace ms::test {
namespace {

using progress::Database;
using progress::SqliteJournal;

// The right answers of the book's quizzes in the order they were recorded.
std::string rightsInBook(const TempFolder& dir) {
  Database db(bookIn(dir).string());
  return db
      .text(
          "SELECT group_concat(right_answers, ' ') FROM (SELECT right_answers FROM quiz "
          "ORDER BY id)")
      .value_or("");
}

TEST(ProgressQueuedQuizzes, AFullDiskKeepsEveryQuizAndWritesThemWhenThereIsRoom) {
  TempFolder dir;
  const std::string report = inChild([&] {
    Warnings warnings;
    SqliteJournal book(dir.path(), warnings.sink());
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit full = saved;
    full.rlim_cur = 128 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &full);
    int kept = 0;
    for (int i = 0; i < 100; ++i) kept += book.record(quiz("+", i % 11)) ? 1 : 0;
    const auto shownWhileFull = book.figures(kCharted).quizzes;
    ::setrlimit(RLIMIT_FSIZE, &saved);  // room again
    const bool writtenAfter = book.record(quiz("+", 5));
    return std::to_string(kept < 100) + " " + std::to_string(shownWhileFull) + " " +
           std::to_string(writtenAfter) + " " + std::to_string(book.figures(kCharted).quizzes) +
           " " + std::to_string(warnings.lines.size());
  });
  EXPECT_EQ(report, "1 100 1 101 1") << "disk filled, all shown, all written, one warning";
  std::string expected;
  for (int i = 0; i < 100; ++i) expected += std::to_string(i % 11) + " ";
  EXPECT_EQ(rightsInBook(dir), expected + "5") << "in order, each once";
}

// On a thread of its own the writer waits for another game's lock, never the
// game: the quiz is kept at once, shown, and written once the lock is let go.
TEST(ProgressQueuedQuizzes, AnotherGamesLockDelaysTheWriterNotTheGame) {
  TempFolder dir;
  Warnings warnings;
  auto book = std::make_unique<SqliteJournal>(dir.path(), warnings.sink());
  book->writeOnOwnThread();
  Database other(bookIn(dir).string());
  other.exec("BEGIN IMMEDIATE");
  EXPECT_TRUE(book->record(quiz("+", 4)));
  EXPECT_TRUE(book->record(quiz("+", 6)));
  EXPECT_EQ(book->figures(kCharted).quizzes, 2) << "read while the other game holds the book";
  EXPECT_EQ(book->figures(kCharted).lastRights[0], (std::vector<int>{4, 6}));
  EXPECT_EQ(book->figures(kCharted).lastLevels[0], (std::vector<int>{1, 1}))
      << "each with its level";
  other.exec("COMMIT");
  book.reset();
  EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
  EXPECT_EQ(rightsInBook(dir), "4 6");
}

// A quiz still waiting for the writer (another game holds the book) counts in
// the facts read meanwhile exactly as it counts once written.
TEST(FactTable, AQuizWaitingForTheWriterCountsAsItWillOnceWritten) {
  TempFolder dir;
  Warnings warnings;
  auto book = std::make_unique<SqliteJournal>(dir.path(), warnings.sink());
  ASSERT_TRUE(book->record(quiz("x", 3, "7 * 8 = ", 2.0f)));
  book->writeOnOwnThread();
  std::vector<progress::FactRecord> waiting;
  {
    Database other(bookIn(dir).string());
    other.exec("BEGIN IMMEDIATE");
    ASSERT_TRUE(book->record(quiz("x", 10, "7 * 8 = ", 1.0f)));
    waiting = book->facts('x').facts;
    other.exec("COMMIT");
  }
  book.reset();
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].asked, 20);
  EXPECT_TRUE(waiting[0].fluent());
  EXPECT_EQ(SqliteJournal(dir.path(), warnings.sink()).facts('x').facts, waiting);
  EXPECT_TRUE(warnings.lines.empty());
}

// Quitting while another game holds the book for long: the game still ends
// at once, saying what could not be kept.
TEST(ProgressQueuedQuizzes, QuittingWhileTheBookIsHeldSaysWhatWasNotWritten) {
  TempFolder dir;
  Warnings warnings;
  auto book = std::make_unique<SqliteJournal>(dir.path(), warnings.sink());
  book->writeOnOwnThread();
  Database other(bookIn(dir).string());
  other.exec("BEGIN IMMEDIATE");
  book->record(quiz("+", 4));
  book.reset();
  other.exec("COMMIT");
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("1 quiz could not be written"), std::string::npos)
      << warnings.lines[0];
  EXPECT_EQ(rightsInBook(dir), "");
}

}  // namespace
}  // namespace ms::test
