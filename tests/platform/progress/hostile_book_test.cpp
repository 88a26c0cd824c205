// Books made to harm the game: objects the game never makes, a log that is
// not the book's, texts and numbers no game writes. None of it runs inside
// the game, and no quiz of the child's is lost to it.
#include <limits>

#include "platform/progress/sqlite/schema.hpp"
#include "progress_test_support.hpp"
#include "support/file_bytes.hpp"

namespace ms::test {
namespace {

namespace fs = std::filesystem;
using progress::Database;
using progress::SqliteJournal;
using testsupport::readBytes;

// A book of the game's own, made by SQL: `quizzes` quizzes of ten questions
// "2 + 3 = " (seven right), then `extra`.
void makeBook(const fs::path& file, int quizzes, const std::string& extra = {}) {
  Database db(file.string());
  progress::createVersion(db, progress::kSchemaVersion);
  db.exec("WITH RECURSIVE n(i) AS (SELECT 1 WHERE " + std::to_string(quizzes) +
          " > 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(quizzes) +
          ") INSERT INTO quiz (id, ended_at, level, operation, right_answers, wrong_answers, "
          "timeouts, seconds) SELECT i, 1798027200, 1, '+', 7, 3, 0, 40.0 FROM n;"
          "WITH RECURSIVE p(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM p WHERE i < 10) "
          "INSERT INTO question SELECT q.id, p.i, '2 + 3 = ', 5, 6, 7, 5, p.i <= 7, 0, 4.0 "
          "FROM quiz q, p;");
  db.exec(extra);
}

// Leaves a write-ahead log as it is when `db` closes.
void keepLogOnClose(Database& db) {
  sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::int64_t quizzesIn(const fs::path& file) {
  Database db(file.string());
  return db.integer("SELECT count(*) FROM quiz").value_or(-1);
}

std::vector<fs::path> filesStartingWith(const TempFolder& dir, std::string_view prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  return found;
}

struct PlantedBook {
  const char* name;
  const char* sql;  // added to a good book of five quizzes
};

void PrintTo(const PlantedBook& c, std::ostream* out) {
  *out << c.name;
}

const PlantedBook kPlanted[] = {
    {"TriggerForgettingOldQuizzes",
     "CREATE TRIGGER forget AFTER INSERT ON quiz BEGIN DELETE FROM quiz WHERE id < new.id; END;"},
    {"TriggerCopyingPrompts",
     "CREATE TABLE seen (prompt TEXT);"
     "CREATE TRIGGER spy AFTER INSERT ON question BEGIN INSERT INTO seen VALUES (new.prompt); "
     "END;"},
    {"TriggerFillingTheDisk",
     "CREATE TABLE junk (b BLOB);"
     "CREATE TRIGGER fill AFTER INSERT ON quiz BEGIN INSERT INTO junk VALUES "
     "(zeroblob(20000000)); END;"},
    {"TriggerThatCountsForSeconds",
     "CREATE TRIGGER stall AFTER INSERT ON quiz BEGIN SELECT count(*) FROM (WITH RECURSIVE "
     "c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 20000000) SELECT x FROM c); "
     "END;"},
    {"ViewInPlaceOfTheTally",
     "DROP TRIGGER question_tallied; DROP TABLE fact_tally;"
     "CREATE VIEW fact_tally AS SELECT 'planted' AS prompt, 99 AS asked, 99 AS missed;"},
    {"TallyTableChanged",
     "DROP TABLE fact_tally; CREATE TABLE fact_tally (prompt TEXT PRIMARY KEY, asked INTEGER, "
     "missed INTEGER, note TEXT DEFAULT 'x') WITHOUT ROWID;"},
};

class ProgressPlantedBook : public ::testing::TestWithParam<PlantedBook> {};

// Moved aside whole with one warning; the game's quizzes go into a fresh
// book, and nothing planted ran, there or in the book moved aside.
TEST_P(ProgressPlantedBook, IsMovedAsideWholeAndNothingOfItRuns) {
  TempFolder dir;
  makeBook(bookIn(dir), 5, GetParam().sql);
  const std::string planted = readBytes(bookIn(dir));
  Warnings warnings;
  {
    SqliteJournal book(dir.path(), warnings.sink());
    EXPECT_TRUE(book.record(quiz("+", 9)));
    EXPECT_TRUE(book.record(quiz("+", 8)));
    const progress::Figures f = book.figures(kCharted);
    EXPECT_EQ(f.quizzes, 2);
    for (const progress::HardFact& fact : f.hardFacts) EXPECT_NE(fact.fact, "planted");
  }
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("not Math Sprint's"), std::string::npos) << warnings.lines[0];
  const auto aside = filesStartingWith(dir, SqliteJournal::kBadPrefix);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(readBytes(aside[0]) == planted) << "the planted book is kept unchanged";
  EXPECT_EQ(quizzesIn(aside[0]), 5);
  EXPECT_LT(fs::file_size(bookIn(dir)), 1u << 20);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressPlantedBook, ::testing::ValuesIn(kPlanted),
                         [](const auto& c) { return std::string(c.param.name); });

// SQLite's own statistics (a parent who ran ANALYZE on the book) plant
// nothing: the book stays the child's.
TEST(ProgressPlantedBook, StatisticsOfTheBookAreNoForeignObject) {
  TempFolder dir;
  makeBook(bookIn(dir), 5, "ANALYZE");
  Warnings warnings;
  SqliteJournal book(dir.path(), warnings.sink());
  EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
  EXPECT_EQ(book.figures(kCharted).quizzes, 5);
}

// A version past what any integer holds is a newer game's book: kept for it, untouched.
TEST(ProgressBookNumbers, TheLargestVersionIsANewerGamesBook) {
  TempFolder dir;
  makeBook(bookIn(dir), 5,
           "UPDATE schema_version SET version = " +
               std::to_string(std::numeric_limits<std::int64_t>::max()));
  const std::string before = readBytes(bookIn(dir));
  Warnings warnings;
  {
    SqliteJournal book(dir.path(), warnings.sink());
    EXPECT_FALSE(book.persistent());
  }
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("newer version"), std::string::npos) << warnings.lines[0];
  EXPECT_TRUE(readBytes(bookIn(dir)) == before);
}

// Another database's write-ahead log beside the book (or one left from
// before a copy of the book was put back) is never played into it: the log
// goes aside, the book keeps every quiz.
TEST(ProgressStrayLog, IsSetAsideUnplayedAndTheBookKeepsItsQuizzes) {
  TempFolder dir;
  makeBook(bookIn(dir), 5);
  const fs::path other = dir.path() / "other.sqlite3";
  {
    Database db(other.string());
    db.exec("PRAGMA journal_mode = wal");
    db.exec("PRAGMA wal_autocheckpoint = 0");
    keepLogOnClose(db);
    db.exec("CREATE TABLE recipes (name TEXT); INSERT INTO recipes VALUES ('soup')");
  }
  fs::copy_file(other.string() + "-wal", bookIn(dir).string() + "-wal");
  const std::string strayLog = readBytes(other.string() + "-wal");
  Warnings warnings;
  {
    SqliteJournal book(dir.path(), warnings.sink());
    EXPECT_TRUE(book.persistent());
    EXPECT_EQ(book.figures(kCharted).quizzes, 5);
    EXPECT_TRUE(book.record(quiz("+", 9)));
  }
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("log"), std::string::npos) << warnings.lines[0];
  EXPECT_EQ(quizzesIn(bookIn(dir)), 6);
  std::vector<fs::path> aside = filesStartingWith(dir, SqliteJournal::kBadPrefix);
  std::erase_if(aside, [](const fs::path& p) { return !p.string().ends_with("-wal"); });
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(readBytes(aside[0]) == strayLog) << "the log is kept as it was";
  EXPECT_FALSE(fs::exists(aside[0].string().substr(0, aside[0].string().size() - 4)))
      << "the book itself stays where it is";
}

// A write-ahead log of the book's own, left by a game killed before it was
// folded in, is the book's latest quizzes: played back, not set aside.
TEST(ProgressStrayLog, TheBooksOwnLogIsPlayedBack) {
  TempFolder dir;
  makeBook(bookIn(dir), 5);
  {
    Database db(bookIn(dir).string());
    db.exec("PRAGMA journal_mode = wal");
    db.exec("PRAGMA wal_autocheckpoint = 0");
    keepLogOnClose(db);
    db.exec(
        "INSERT INTO quiz (id, ended_at, level, operation, right_answers, wrong_answers, "
        "timeouts, seconds) VALUES (6, 1798027200, 1, '+', 7, 3, 0, 40.0)");
  }
  ASSERT_GT(fs::file_size(bookIn(dir).string() + "-wal"), 0u);
  Warnings warnings;
  SqliteJournal book(dir.path(), warnings.sink());
  EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
  EXPECT_EQ(book.figures(kCharted).quizzes, 6);
}

// Texts no game writes: a "fact" of 200 KB, and one that drives the terminal.
TEST(ProgressBookTexts, AreHeldToWhatAPromptCanBeAndShownEscaped) {
  TempFolder dir;
  makeBook(bookIn(dir), 1,
           "INSERT INTO quiz (id, ended_at, level, operation, right_answers, wrong_answers, "
           "timeouts, seconds) VALUES (2, 1798027200, 1, '+', 0, 2, 0, 8.0);"
           "INSERT INTO question VALUES (2, 1, "
           "replace(hex(zeroblob(100000)), '0', 'x'), 5, 6, 7, 5, 0, 0, 4.0);"
           "INSERT INTO question VALUES (2, 2, char(27) || '[2J7 + 1 = ', 5, 6, 7, 5, 0, 0, 4.0);");
  SqliteJournal book(dir.path(), {});
  const progress::Figures f = book.figures(kCharted);
  ASSERT_EQ(f.hardFacts.size(), 2u);
  EXPECT_EQ(f.hardFacts[0].fact, "2 + 3 = ");
  EXPECT_EQ(f.hardFacts[1].fact, "\\x1b[2J7 + 1 = ");
  std::size_t longest = 0;
  book.forEachQuestion([&](const progress::QuestionRow& row) {
    longest = std::max(longest, row.question.prompt.size());
    EXPECT_EQ(row.question.prompt.find('\x1b'), std::string::npos);
  });
  EXPECT_LE(longest, SqliteJournal::kMaxPromptBytes);
}

// Numbers past an int are read as they are kept, not wrapped; a chart value
// is a count out of ten.
TEST(ProgressBookNumbers, AreReadWhole) {
  TempFolder dir;
  makeBook(bookIn(dir), 0,
           "INSERT INTO quiz (id, ended_at, level, operation, right_answers, wrong_answers, "
           "timeouts, seconds) VALUES (1, 1798027200, 1, '+', 99999999999999, 3, 0, 40.0);"
           "INSERT INTO question VALUES (1, 1, '2 + 3 = ', 99999999999999, 6, 7, "
           "99999999999999, 0, 0, 4.0);");
  SqliteJournal book(dir.path(), {});
  EXPECT_EQ(book.figures(kCharted).lastRights[0], std::vector<int>{10});
  std::vector<progress::QuestionRow> rows;
  book.forEachQuestion([&](const progress::QuestionRow& row) { rows.push_back(row); });
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].answers[0], 99999999999999);
  EXPECT_EQ(rows[0].pressed, 99999999999999);
}

}  // namespace
}  // namespace ms::test
