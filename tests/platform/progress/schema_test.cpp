#include "platform/progress/sqlite/schema.hpp"

#include <fstream>

#include "progress_test_support.hpp"

namespace ms::test {
namespace {

using progress::Database;
using progress::SqliteJournal;

TEST(ProgressSchema, ANewBookIsAtTheLatestVersionInWalModeWithFullSync) {
  TempFolder dir;
  Warnings warnings;
  SqliteJournal book(dir.path(), warnings.sink());
  EXPECT_TRUE(book.persistent());
  EXPECT_TRUE(warnings.lines.empty());
  EXPECT_EQ(book.pragma("journal_mode"), "wal");
  EXPECT_EQ(book.pragma("synchronous"), "2") << "2 is FULL";
  EXPECT_EQ(book.pragma("busy_timeout"), std::to_string(SqliteJournal::kBusyMilliseconds));
  Database db(bookIn(dir).string());
  EXPECT_EQ(progress::storedVersion(db), progress::kSchemaVersion);
}

// A book written by the first version is brought up to date and keeps its quizzes.
TEST(ProgressSchema, AVersionOneBookIsMigratedKeepingItsQuizzes) {
  TempFolder dir;
  {
    Database db(bookIn(dir).string());
    progress::createVersion1(db);
    db.exec(
        "INSERT INTO quiz VALUES (1, 100, 2, 'x', 7, 3, 1, 40.0);"
        "INSERT INTO question VALUES (1, 1, '7 * 8 = ', 56, 57, 58, 57, 0, 0, 4.0);");
    ASSERT_EQ(progress::storedVersion(db), 1);
  }
  Warnings warnings;
  SqliteJournal book(dir.path(), warnings.sink());
  EXPECT_TRUE(book.persistent());
  EXPECT_TRUE(warnings.lines.empty());
  const progress::Figures f = book.figures();
  EXPECT_EQ(f.quizzes, 1);
  EXPECT_EQ(f.lastRights[2], std::vector<int>{7});
  ASSERT_EQ(f.hardFacts.size(), 1u);
  EXPECT_EQ(f.hardFacts[0], (progress::HardFact{"7 * 8 = ", 1, 1}));
  ASSERT_TRUE(book.record(quiz("+", 9)));

  Database db(bookIn(dir).string());
  EXPECT_EQ(progress::storedVersion(db), progress::kSchemaVersion);
  EXPECT_EQ(db.integer("SELECT count(*) FROM sqlite_schema WHERE name = 'question_by_prompt'"), 1);
}

// A book from a newer game is left untouched for it; this session keeps its
// quizzes in memory.
TEST(ProgressSchema, ABookOfANewerVersionIsLeftAsItIs) {
  TempFolder dir;
  {
    Database db(bookIn(dir).string());
    progress::migrate(db);
    db.exec("UPDATE schema_version SET version = 99");
  }
  const auto before = std::filesystem::file_size(bookIn(dir));
  Warnings warnings;
  SqliteJournal book(dir.path(), warnings.sink());
  EXPECT_FALSE(book.persistent());
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("newer version"), std::string::npos) << warnings.lines[0];
  EXPECT_TRUE(book.record(quiz("+", 5)));
  EXPECT_EQ(book.figures().quizzes, 1);
  EXPECT_EQ(std::filesystem::file_size(bookIn(dir)), before);
  Database db(bookIn(dir).string());
  EXPECT_EQ(progress::storedVersion(db), 99);
  EXPECT_EQ(db.integer("SELECT count(*) FROM quiz"), 0);
}

TEST(ProgressSchema, MigratingTwiceChangesNothing) {
  Database db(":memory:");
  EXPECT_EQ(progress::migrate(db), 0);
  EXPECT_EQ(progress::migrate(db), progress::kSchemaVersion);
  EXPECT_EQ(db.integer("SELECT count(*) FROM schema_version"), 1);
}

}  // namespace
}  // namespace ms::test
