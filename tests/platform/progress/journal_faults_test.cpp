#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "in_child.hpp"
#include "platform/progress/sqlite/schema.hpp"
#include "progress_test_support.hpp"

namespace ms::test {
namespace {

using progress::Database;
using progress::SqliteJournal;

std::vector<std::filesystem::path> movedAside(const TempFolder& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().filename().string().starts_with(SqliteJournal::kBadPrefix)) {
      found.push_back(entry.path());
    }
  }
  return found;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Damaged or foreign: moved aside with one warning, and a fresh book records.
struct BadBook {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  const char* warningSays;
};

class ProgressBadBook : public ::testing::TestWithParam<BadBook> {};

TEST_P(ProgressBadBook, IsMovedAsideAndAFreshBookStarted) {
  TempFolder dir;
  GetParam().make(bookIn(dir));
  const auto badSize = std::filesystem::file_size(bookIn(dir));
  Warnings warnings;
  {
    SqliteJournal book(dir.path(), warnings.sink());
    EXPECT_TRUE(book.persistent());
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find(GetParam().warningSays), std::string::npos)
        << warnings.lines[0];
    EXPECT_TRUE(book.record(quiz("+", 7)));
  }
  const auto aside = movedAside(dir);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(std::filesystem::file_size(aside[0]), badSize) << "the bad file is kept whole";
  SqliteJournal reopened(dir.path(), warnings.sink());
  EXPECT_EQ(reopened.figures(kCharted).quizzes, 1);
  EXPECT_EQ(warnings.lines.size(), 1u) << "the fresh book opens quietly";
}

// A valid book with the pages after the first overwritten.
void damagedBook(const std::filesystem::path& path) {
  {
    SqliteJournal book(path.parent_path(), {});
    for (int i = 0; i < 30; ++i) book.record(quiz("+", i % 10));
  }
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(4096);
  const std::string junk(3 * 4096, '\x5a');
  f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBadBook,
    ::testing::Values(
        BadBook{"NotADatabase", [](const auto& p) { writeFile(p, std::string(5000, 'x')); },
                "damaged"},
        BadBook{"DamagedPages", damagedBook, "damaged"},
        BadBook{"AnotherProgramsDatabase",
                [](const auto& p) {
                  Database db(p.string());
                  db.exec("CREATE TABLE recipes (name TEXT); INSERT INTO recipes VALUES ('soup')");
                },
                "not Math Sprint's"}),
    [](const auto& c) { return std::string(c.param.name); });

// A folder the player cannot write: one warning, and the session's quizzes
// are kept in memory so the progress screen still shows them, beside those
// of a book already there (read, never written).
class ProgressReadOnlyFolder : public ::testing::TestWithParam<bool> {};

TEST_P(ProgressReadOnlyFolder, WarnsOnceAndKeepsTheSessionInMemory) {
  TempFolder dir;
  if (GetParam()) {
    SqliteJournal book(dir.path(), {});
    book.record(quiz("+", 3));
  }
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                      std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                      std::filesystem::perms::others_exec);
  if (GetParam()) ::chmod(bookIn(dir).c_str(), 0444);
  const std::string report = inChild([&] {
    if (!actAsPlayer()) return std::string("cannot drop root");
    ::chmod(dir.path().c_str(), 0555);
    Warnings warnings;
    SqliteJournal book(dir.path(), warnings.sink());
    const bool first = book.record(quiz("x", 8));
    const bool recorded = book.record(quiz("x", 9)) && first;
    return "persistent=" + std::to_string(book.persistent()) +
           " recorded=" + std::to_string(recorded) +
           " quizzes=" + std::to_string(book.figures(kCharted).quizzes) +
           " warnings=" + std::to_string(warnings.lines.size());
  });
  EXPECT_EQ(report, GetParam() ? "persistent=0 recorded=0 quizzes=3 warnings=1"
                               : "persistent=0 recorded=1 quizzes=2 warnings=1");
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressReadOnlyFolder, ::testing::Bool(),
                         [](const auto& c) { return c.param ? "BookExists" : "NoBookYet"; });

// The disk fills up mid-game (a file size limit stands in for it): one
// warning however many quizzes fail, every quiz kept before is intact, and
// none is half written.
TEST(ProgressDiskFull, WarnsOnceAndKeepsWhatWasWritten) {
  TempFolder dir;
  const std::string report = inChild([&] {
    Warnings warnings;
    SqliteJournal book(dir.path(), warnings.sink());
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{256 * 1024, 256 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int kept = 0, failed = 0;
    for (int i = 0; i < 400; ++i) (book.record(quiz("+", i % 10)) ? kept : failed)++;
    return std::to_string(kept) + " " + std::to_string(failed > 0) + " " +
           std::to_string(warnings.lines.size());
  });
  int kept = 0, anyFailed = 0, warningCount = 0;
  ASSERT_EQ(std::sscanf(report.c_str(), "%d %d %d", &kept, &anyFailed, &warningCount), 3) << report;
  EXPECT_EQ(anyFailed, 1) << "the limit was reached";
  EXPECT_EQ(warningCount, 1);
  Database db(bookIn(dir).string());
  EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(db.integer("SELECT count(*) FROM quiz"), kept);
  EXPECT_EQ(db.integer("SELECT count(*) FROM question"), 10 * kept);
}

// Two games on one book: each waits for the other's write, neither loses a quiz.
TEST(ProgressTwoGames, BothRecordInTheSameBook) {
  TempFolder dir;
  Warnings warnings;
  SqliteJournal first(dir.path(), warnings.sink());
  SqliteJournal second(dir.path(), warnings.sink());
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(first.record(quiz("+", 3)));
    ASSERT_TRUE(second.record(quiz("-", 4)));
  }
  EXPECT_TRUE(warnings.lines.empty());
  const progress::Figures f = first.figures(kCharted);
  EXPECT_EQ(f.quizzes, 40);
  EXPECT_EQ(f.lastRights[1].size(), 20u) << "the first game sees the second's quizzes";
}

// A game holding the write lock for a moment does not make the other's quiz
// fail: the other game's write waits for the commit. The forked game says
// over a pipe when it holds the lock, so the write is sure to meet it (a
// writer that does not wait fails here).
TEST(ProgressTwoGames, AWriterWaitsForTheOthersTransaction) {
  TempFolder dir;
  SqliteJournal book(dir.path(), {});
  int said[2];
  ASSERT_EQ(::pipe(said), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(said[0]);
    Database other(bookIn(dir).string());
    other.exec("BEGIN IMMEDIATE");
    const bool told = ::write(said[1], "L", 1) == 1;
    ::usleep(300 * 1000);
    other.exec("COMMIT");
    ::_exit(told ? 0 : 1);
  }
  ::close(said[1]);
  char first = 0;
  ASSERT_EQ(::read(said[0], &first, 1), 1);
  ASSERT_EQ(first, 'L');
  EXPECT_TRUE(book.record(quiz("+", 6))) << "the writer did not wait for the lock";
  ::close(said[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(book.figures(kCharted).quizzes, 1);
}

// Two games starting at once: while one sets the fresh book up (its write
// lock held), the other's switch to write-ahead logging waits for it.
TEST(ProgressTwoGames, AGameOpeningWhileAnotherSetsTheBookUpWaitsForIt) {
  TempFolder dir;
  Database other(bookIn(dir).string());
  // The other game waits for readers as the game's own connections do: its
  // commit needs the book to itself for a moment.
  sqlite3_busy_timeout(other.handle(), 5000);
  other.exec("BEGIN IMMEDIATE");
  std::thread setUp([&other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.exec("COMMIT");
  });
  Warnings warnings;
  SqliteJournal book(dir.path(), warnings.sink());
  setUp.join();
  EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
  EXPECT_TRUE(book.persistent());
  EXPECT_EQ(book.pragma("journal_mode"), "wal");
  EXPECT_TRUE(book.record(quiz("+", 6)));
}

// A failing write warns once, and again only after a write has succeeded.
// The quizzes that could not be written wait, and go into the book, in
// order, with the next write that succeeds.
TEST(ProgressRecordFailure, WarnsOncePerRunOfFailures) {
  TempFolder dir;
  Warnings warnings;
  SqliteJournal book(dir.path(), warnings.sink());
  Database locker(bookIn(dir).string());
  sqlite3_busy_timeout(locker.handle(), 0);
  locker.exec("BEGIN IMMEDIATE");
  // With the other connection holding the lock past the busy timeout...
  ASSERT_EQ(book.pragma("busy_timeout = 10"), "10");
  EXPECT_FALSE(book.record(quiz("+", 1)));
  EXPECT_FALSE(book.record(quiz("+", 2)));
  EXPECT_EQ(warnings.lines.size(), 1u);
  locker.exec("COMMIT");
  EXPECT_TRUE(book.record(quiz("+", 3)));
  locker.exec("BEGIN IMMEDIATE");
  EXPECT_FALSE(book.record(quiz("+", 4)));
  EXPECT_EQ(warnings.lines.size(), 2u);
  locker.exec("COMMIT");
  EXPECT_EQ(book.figures(kCharted).lastRights[0], (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(locker.text("SELECT group_concat(right_answers, ' ') FROM quiz"), "1 2 3");
}

}  // namespace
}  // namespace ms::test
