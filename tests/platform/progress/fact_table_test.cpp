#include "platform/progress/sqlite/fact_table.hpp"

#include <ctime>
#include <string>
#include <vector>

#include "platform/progress/sqlite/schema.hpp"
#include "progress_test_support.hpp"

namespace ms::test {
namespace {

using progress::Database;
using progress::SqliteJournal;

// Seeded quizzes of a few multiplication facts, answered fast, slow, wrong
// or not at all, a few hours or days apart; a foreign prompt among them.
std::vector<progress::QuizRow> someQuizzes(int count) {
  unsigned seed = 11;
  auto next = [&seed](unsigned below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % below;
  };
  std::vector<progress::QuizRow> quizzes;
  for (int n = 0; n < count; ++n) {
    progress::QuizRow q = quiz("x", 0);
    q.questions.clear();
    for (int i = 0; i < 10; ++i) {
      const unsigned kind = next(4);
      const float seconds = kind == 3 ? 10.0f : 1.0f + static_cast<float>(next(500)) / 100.0f;
      const std::string prompt =
          n == 3 && i == 4 ? "what is this"
                           : std::to_string(next(4)) + " * " + std::to_string(next(4)) + " = ";
      q.questions.push_back(question(prompt, kind < 2, seconds, kind == 3));
    }
    quizzes.push_back(q);
  }
  return quizzes;
}

std::time_t endOf(std::size_t quizIndex) {
  return 1'800'000'000 + static_cast<std::time_t>(quizIndex) * 7 * 3600;
}

// The version-3 book those quizzes would have left, written as SQL.
void writeVersionThreeBook(const std::filesystem::path& file,
                           const std::vector<progress::QuizRow>& quizzes) {
  Database db(file.string());
  progress::createVersion(db, 3);
  for (std::size_t n = 0; n < quizzes.size(); ++n) {
    const std::string id = std::to_string(n + 1);
    db.exec("INSERT INTO quiz VALUES (" + id + ", " + std::to_string(endOf(n)) +
            ", 1, 'x', 0, 10, 0, 40.0)");
    for (std::size_t i = 0; i < quizzes[n].questions.size(); ++i) {
      const progress::AnswerRow& q = quizzes[n].questions[i];
      db.exec("INSERT INTO question VALUES (" + id + ", " + std::to_string(i + 1) + ", '" +
              q.prompt + "', 5, 6, 7, " + (q.pressed ? std::to_string(*q.pressed) : "NULL") + ", " +
              std::to_string(int{q.right}) + ", " + std::to_string(int{q.timedOut}) + ", " +
              std::to_string(q.seconds) + ")");
    }
  }
}

// Every row of the table of facts, as text, in key order.
std::vector<std::string> factRows(const std::filesystem::path& file) {
  Database db(file.string());
  progress::Statement s(db,
                        "SELECT child || ' ' || operation || ' ' || first || ' ' || second || "
                        "' ' || asked || ' ' || right_answers || ' ' || timeouts || ' [' || "
                        "recent || '] ' || box || ' ' || last_seen || ' ' || due_at FROM fact "
                        "ORDER BY child, operation, first, second");
  std::vector<std::string> rows;
  while (s.step()) rows.push_back(s.text(0));
  return rows;
}

// A journal whose quizzes end at endOf(0), endOf(1), ...
std::unique_ptr<SqliteJournal> journalIn(const TempFolder& dir, Warnings& warnings,
                                         std::size_t& clockTicks) {
  return std::make_unique<SqliteJournal>(dir.path(), warnings.sink(),
                                         [&clockTicks] { return endOf(clockTicks++); });
}

// The facts a version-3 book migrates to are those the same quizzes give
// when recorded one by one, and both stay in step with later quizzes.
TEST(FactTable, TheMigrationRebuildsExactlyWhatRecordingKeeps) {
  const auto quizzes = someQuizzes(40);
  TempFolder migrated;
  TempFolder recorded;
  writeVersionThreeBook(bookIn(migrated), quizzes);
  Warnings warnings;
  std::size_t recordedTicks = 0;
  {
    auto book = journalIn(recorded, warnings, recordedTicks);
    for (const auto& q : quizzes) ASSERT_TRUE(book->record(q));
  }
  std::size_t migratedTicks = quizzes.size();
  {
    auto book = journalIn(migrated, warnings, migratedTicks);
    EXPECT_EQ(book->facts('x').facts.size(), 16u) << "0..3 x 0..3";
  }
  EXPECT_TRUE(warnings.lines.empty());
  const auto rows = factRows(bookIn(recorded));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(factRows(bookIn(migrated)), rows);

  const auto later = someQuizzes(45);
  for (TempFolder* dir : {&migrated, &recorded}) {
    std::size_t ticks = quizzes.size();
    auto book = journalIn(*dir, warnings, ticks);
    for (std::size_t n = quizzes.size(); n < later.size(); ++n) ASSERT_TRUE(book->record(later[n]));
  }
  const auto laterRows = factRows(bookIn(recorded));
  EXPECT_NE(laterRows, rows);
  EXPECT_EQ(factRows(bookIn(migrated)), laterRows);
  {
    Database db(bookIn(recorded).string());
    progress::rebuildFacts(db);
  }
  EXPECT_EQ(factRows(bookIn(recorded)), laterRows);
}

// The facts are written by the transaction that keeps the quiz: a quiz whose
// facts cannot be written is not kept either.
TEST(FactTable, AQuizIsKeptWithItsFactsOrNotAtAll) {
  TempFolder dir;
  Warnings warnings;
  SqliteJournal book(dir.path(), warnings.sink());
  ASSERT_TRUE(book.record(quiz("x", 5, "7 * 8 = ")));
  {
    Database db(bookIn(dir).string());
    db.exec("CREATE TRIGGER refuse BEFORE INSERT ON fact BEGIN SELECT RAISE(ABORT, 'full'); END");
  }
  EXPECT_FALSE(book.record(quiz("x", 5, "6 * 7 = ")));
  ASSERT_EQ(warnings.lines.size(), 1u);
  Database db(bookIn(dir).string());
  EXPECT_EQ(db.integer("SELECT count(*) FROM quiz"), 1);
  EXPECT_EQ(db.integer("SELECT count(*) FROM question"), 10);
  EXPECT_EQ(db.integer("SELECT sum(asked) FROM fact"), 10);
}

// A table of facts changed by another program: one clear warning, the table
// kept under another name, and the facts made again from the questions.
TEST(FactTable, ADamagedOrForeignTableIsSetAsideAndRebuilt) {
  struct Case {
    const char* what;
    const char* sql;
  };
  const std::vector<Case> cases{
      {"a box no game writes", "UPDATE fact SET box = 9"},
      {"tries that are not the game's", "UPDATE fact SET recent = 'seven'"},
      {"a number kept as text", "UPDATE fact SET asked = 'many'"},
      {"a fact no quiz asks", "UPDATE fact SET first = 2, second = 3 WHERE operation = '/'"},
      {"another program's table",
       "DROP TABLE fact; CREATE TABLE fact (note TEXT); INSERT INTO fact VALUES ('theirs')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    std::vector<std::string> rows;
    {
      SqliteJournal book(dir.path(), {});
      ASSERT_TRUE(book.record(quiz("x", 6, "7 * 8 = ")));
      ASSERT_TRUE(book.record(quiz("/", 3, "56 / 8 = ")));
      rows = factRows(bookIn(dir));
      Database db(bookIn(dir).string());
      db.exec(c.sql);
    }
    std::int64_t before = 0;
    {
      Database db(bookIn(dir).string());
      before = db.integer("SELECT count(*) FROM fact").value_or(-1);
    }
    Warnings warnings;
    SqliteJournal book(dir.path(), warnings.sink());
    EXPECT_TRUE(book.persistent());
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("table of facts"), std::string::npos) << warnings.lines[0];
    EXPECT_NE(warnings.lines[0].find("fact_set_aside"), std::string::npos) << warnings.lines[0];
    EXPECT_EQ(factRows(bookIn(dir)), rows);
    EXPECT_EQ(book.figures(kCharted).quizzes, 2);
    Database db(bookIn(dir).string());
    EXPECT_EQ(db.integer("SELECT count(*) FROM fact_set_aside"), before);
  }
}

}  // namespace
}  // namespace ms::test
