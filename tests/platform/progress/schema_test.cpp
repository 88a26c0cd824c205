#include "platform/progress/sqlite/schema.hpp"

#include <sys/stat.h>

#include <fstream>

#include "in_child.hpp"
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
  // synchronous and busy_timeout belong to a connection, not to the file, so the journal itself is
  // asked; another connection would report its own settings.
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
    progress::createVersion(db, 1);
    db.exec(
        "INSERT INTO quiz VALUES (1, 100, 2, 'x', 7, 3, 1, 40.0);"
        "INSERT INTO question VALUES (1, 1, '7 * 8 = ', 56, 57, 58, 57, 0, 0, 4.0);");
    ASSERT_EQ(progress::storedVersion(db), 1);
  }
  Warnings warnings;
  SqliteJournal book(dir.path(), warnings.sink());
  EXPECT_TRUE(book.persistent());
  EXPECT_TRUE(warnings.lines.empty());
  const progress::Figures f = book.figures(kCharted);
  EXPECT_EQ(f.quizzes, 1);
  EXPECT_EQ(f.lastRights[2], std::vector<int>{7});
  ASSERT_EQ(f.hardFacts.size(), 1u);
  EXPECT_EQ(f.hardFacts[0], (progress::HardFact{"7 * 8 = ", 1, 1}));
  ASSERT_TRUE(book.record(quiz("+", 9)));

  Database db(bookIn(dir).string());
  EXPECT_EQ(progress::storedVersion(db), progress::kSchemaVersion);
  EXPECT_EQ(db.integer("SELECT count(*) FROM sqlite_schema WHERE name = 'question_by_prompt'"), 1);
}

// How many facts the tally counts differently from the questions themselves
// (either way round); 0 when it agrees with them.
std::int64_t factsTalliedWrongly(Database& db) {
  // `right = 0` is 1 for a miss, so its sum is the number missed. A query that gives no integer
  // becomes -1, which fails the callers' comparison with 0.
  return db
      .integer(
          "SELECT count(*) FROM ("
          "SELECT prompt, count(*), sum(right = 0) FROM question GROUP BY prompt "
          "EXCEPT SELECT prompt, asked, missed FROM fact_tally "
          "UNION ALL "
          "SELECT prompt, asked, missed FROM fact_tally "
          "EXCEPT SELECT prompt, count(*), sum(right = 0) FROM question GROUP BY prompt)")
      .value_or(-1);
}

// A version-2 book holds no tally of the facts: migrating makes it from the
// questions already kept, and the quizzes recorded after add to it.
TEST(ProgressSchema, AVersionTwoBookGetsItsFactsTallied) {
  TempFolder dir;
  {
    Database db(bookIn(dir).string());
    progress::createVersion(db, 2);
    db.exec(
        "INSERT INTO quiz VALUES (1, 100, 2, 'x', 1, 2, 1, 12.0);"
        "INSERT INTO question VALUES (1, 1, '7 * 8 = ', 56, 57, 58, 57, 0, 0, 4.0);"
        "INSERT INTO question VALUES (1, 2, '7 * 8 = ', 56, 57, 58, NULL, 0, 1, 4.0);"
        "INSERT INTO question VALUES (1, 3, '6 * 7 = ', 42, 43, 44, 42, 1, 0, 4.0);"
        "INSERT INTO quiz VALUES (2, 200, 2, 'x', 2, 1, 0, 12.0);"
        "INSERT INTO question VALUES (2, 1, '7 * 8 = ', 56, 57, 58, 56, 1, 0, 4.0);"
        "INSERT INTO question VALUES (2, 2, '9 * 9 = ', 81, 80, 82, 80, 0, 0, 4.0);"
        "INSERT INTO question VALUES (2, 3, '6 * 7 = ', 42, 43, 44, 42, 1, 0, 4.0);");
    ASSERT_EQ(progress::storedVersion(db), 2);
  }
  Warnings warnings;
  SqliteJournal book(dir.path(), warnings.sink());
  EXPECT_TRUE(book.persistent());
  EXPECT_TRUE(warnings.lines.empty());
  EXPECT_EQ(book.figures(kCharted).hardFacts,
            (std::vector<progress::HardFact>{{"7 * 8 = ", 2, 3}, {"9 * 9 = ", 1, 1}}));

  progress::QuizRow next = quiz("x", 0);
  next.questions = {question("6 * 7 = ", false), question("9 * 9 = ", true),
                    question("3 * 4 = ", false, 10.0f, true), question("7 * 8 = ", true)};
  ASSERT_TRUE(book.record(next));
  EXPECT_EQ(book.figures(kCharted).hardFacts,
            (std::vector<progress::HardFact>{
                {"7 * 8 = ", 2, 4}, {"3 * 4 = ", 1, 1}, {"9 * 9 = ", 1, 2}, {"6 * 7 = ", 1, 3}}));

  Database db(bookIn(dir).string());
  EXPECT_EQ(progress::storedVersion(db), progress::kSchemaVersion);
  EXPECT_EQ(factsTalliedWrongly(db), 0);
}

// A version-4 book kept only each quiz's answering time.
void makeVersionFourBook(const TempFolder& dir) {
  Database db(bookIn(dir).string());
  progress::createVersion(db, 4);
  db.exec(
      "INSERT INTO quiz VALUES (1, 100, 1, '+', 1, 0, 0, 40.0);"
      "INSERT INTO question VALUES (1, 1, '2 + 3 = ', 5, 6, 7, 5, 1, 0, 40.0);");
}

// What the book shows of practice time before and after a quiz of 40 s of
// answering and 75.5 s on screen, then the time on screen the export gives
// each quiz.
std::string timesShown(SqliteJournal& book) {
  const double before = book.figures(kCharted).secondsAllTime;
  progress::QuizRow next = quiz("+", 9);
  next.secondsOnScreen = 75.5;
  book.record(next);
  std::string exported;
  book.forEachQuestion([&](const progress::QuestionRow& row) {
    if (row.position == 1) exported += " " + std::to_string(row.quizSecondsOnScreen);
  });
  return std::to_string(before) + " " + std::to_string(book.figures(kCharted).secondsAllTime) +
         exported;
}

// Migrated, the old quizzes count their answering time as their time on
// screen, and those recorded after count what was measured.
TEST(ProgressSchema, AVersionFourBooksQuizzesCountTheirAnsweringTimeOnScreen) {
  TempFolder dir;
  makeVersionFourBook(dir);
  {
    SqliteJournal book(dir.path(), {});
    EXPECT_EQ(timesShown(book), "40.000000 115.500000 40.000000 75.500000");
  }
  Database db(bookIn(dir).string());
  EXPECT_EQ(progress::storedVersion(db), progress::kSchemaVersion);
  EXPECT_EQ(db.text("SELECT group_concat(coalesce(seconds_on_screen, 'none'), ' ') FROM "
                    "(SELECT seconds_on_screen FROM quiz ORDER BY id)"),
            "none 75.5");
}

// A version-4 book the player cannot write is never migrated: it still shows
// its quizzes' time, and this session's quiz counts its time on screen.
TEST(ProgressOldReadOnlyBook, ShowsItsAnsweringTimeBesideThisSessionsTimeOnScreen) {
  TempFolder dir;
  makeVersionFourBook(dir);
  // The player may read the folder and the book but write neither.
  ::chmod(dir.path().c_str(), 0755);
  ::chmod(bookIn(dir).c_str(), 0444);
  const std::string report = inChild([&] {
    if (!actAsPlayer()) return std::string("cannot drop root");
    ::chmod(dir.path().c_str(), 0555);  // when the tests do not run as root
    SqliteJournal book(dir.path(), {});
    return timesShown(book);
  });
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(report, "40.000000 115.500000 40.000000") << "the waiting quiz is not in the book";
  Database db(bookIn(dir).string());
  EXPECT_EQ(progress::storedVersion(db), 4);
}

// Over many quizzes of many facts the tally stays what counting every
// question would give.
TEST(ProgressSchema, TheFactTallyAgreesWithTheQuestionsRecorded) {
  TempFolder dir;
  {
    SqliteJournal book(dir.path(), {});
    unsigned seed = 7;
    auto next = [&seed](unsigned below) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) % below;
    };
    for (int n = 0; n < 60; ++n) {
      progress::QuizRow q = quiz("+", 0);
      q.questions.clear();
      for (int i = 0; i < 10; ++i) {
        const bool right = next(3) != 0;
        q.questions.push_back(
            question(std::to_string(next(6)) + " + " + std::to_string(next(6)) + " = ", right, 3.0f,
                     !right && next(2) == 0));
      }
      ASSERT_TRUE(book.record(q));
    }
  }
  Database db(bookIn(dir).string());
  EXPECT_EQ(db.integer("SELECT sum(asked) FROM fact_tally"), 600);
  EXPECT_EQ(factsTalliedWrongly(db), 0);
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
  EXPECT_EQ(book.figures(kCharted).quizzes, 1);
  EXPECT_EQ(std::filesystem::file_size(bookIn(dir)), before);
  Database db(bookIn(dir).string());
  EXPECT_EQ(progress::storedVersion(db), 99);
  EXPECT_EQ(db.integer("SELECT count(*) FROM quiz"), 0);
}

// migrate returns the version it found: 0 for an empty database, the latest on the second call.
// The single row shows that the version is not added again.
TEST(ProgressSchema, MigratingTwiceChangesNothing) {
  Database db(":memory:");
  EXPECT_EQ(progress::migrate(db), 0);
  EXPECT_EQ(progress::migrate(db), progress::kSchemaVersion);
  EXPECT_EQ(db.integer("SELECT count(*) FROM schema_version"), 1);
}

}  // namespace
}  // namespace ms::test
