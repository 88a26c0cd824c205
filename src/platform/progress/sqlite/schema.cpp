#include "platform/progress/sqlite/schema.hpp"

#include <array>
#include <string_view>

#include "platform/progress/sqlite/children_table.hpp"
#include "platform/progress/sqlite/fact_table.hpp"
#include "platform/progress/sqlite/schema_objects.hpp"

namespace ms::progress {
namespace {

struct Migration {
  int to;
  std::string_view sql;
  std::int64_t (*fill)(Database&) = nullptr;  // rows made from those already kept
};

// Never edit a step once released: add the next one.
constexpr std::array<Migration, 6> kMigrations{{
    {1, R"sql(
CREATE TABLE schema_version (version INTEGER NOT NULL);
INSERT INTO schema_version (version) VALUES (0);
CREATE TABLE quiz (
  id INTEGER PRIMARY KEY,
  ended_at INTEGER NOT NULL,
  level INTEGER NOT NULL,
  operation TEXT NOT NULL,
  right_answers INTEGER NOT NULL,
  wrong_answers INTEGER NOT NULL,
  timeouts INTEGER NOT NULL,
  seconds REAL NOT NULL
);
CREATE TABLE question (
  quiz_id INTEGER NOT NULL REFERENCES quiz (id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  prompt TEXT NOT NULL,
  answer1 INTEGER NOT NULL,
  answer2 INTEGER NOT NULL,
  answer3 INTEGER NOT NULL,
  pressed INTEGER,
  right INTEGER NOT NULL,
  timed_out INTEGER NOT NULL,
  seconds REAL NOT NULL,
  PRIMARY KEY (quiz_id, position)
);
)sql"},
    {2, R"sql(
CREATE INDEX quiz_by_operation ON quiz (operation, id);
CREATE INDEX quiz_by_end ON quiz (ended_at);
CREATE INDEX question_by_prompt ON question (prompt, right);
)sql"},
    // Each fact's tally, kept by a trigger in the transaction that records the
    // question, so the ten most missed facts are read from a short index
    // instead of counted over every question ever asked. Practice time is
    // summed over an index that holds the seconds beside the end time.
    {3, R"sql(
CREATE TABLE fact_tally (
  prompt TEXT PRIMARY KEY,
  asked INTEGER NOT NULL,
  missed INTEGER NOT NULL
) WITHOUT ROWID;
INSERT INTO fact_tally (prompt, asked, missed)
  SELECT prompt, count(*), sum(right = 0) FROM question GROUP BY prompt;
CREATE INDEX fact_tally_by_missed ON fact_tally (missed DESC, asked, prompt);
CREATE TRIGGER question_tallied AFTER INSERT ON question BEGIN
  INSERT INTO fact_tally (prompt, asked, missed) VALUES (new.prompt, 1, new.right = 0)
    ON CONFLICT (prompt) DO UPDATE SET asked = asked + 1, missed = missed + excluded.missed;
END;
CREATE INDEX quiz_by_end_with_seconds ON quiz (ended_at, seconds);
DROP INDEX quiz_by_end;
)sql"},
    // Each fact's box, due day and last tries, for practice and the parents'
    // grid: made from every question already kept, then kept in step by the
    // transaction that records each quiz.
    {4, kFactTableSql, rebuildFacts},
    // The time each quiz was on screen, feedback pauses included; a quiz kept
    // before it was measured has none and counts its answering time.
    {kOnScreenTimeVersion, R"sql(
ALTER TABLE quiz ADD COLUMN seconds_on_screen REAL;
CREATE INDEX quiz_by_end_with_times ON quiz (ended_at, seconds, seconds_on_screen);
DROP INDEX quiz_by_end_with_seconds;
)sql"},
    // The family's children: every quiz so far is the first child's, and
    // each fact's tally is kept per child.
    {kChildrenVersion, kChildrenSql},
}};
static_assert(kMigrations.back().to == kSchemaVersion);

bool hasTable(Database& db, std::string_view name) {
  Statement s(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
  s.bind(1, name);
  return s.step();
}

// schema_version exactly as the game makes it: a table, read without running anything.
bool hasPlainVersionTable(Database& db) {
  Statement s(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'schema_version'");
  return s.step() && s.text(0) == "CREATE TABLE schema_version (version INTEGER NOT NULL)";
}

void applyStep(Database& db, const Migration& step) {
  db.exec(step.sql);
  if (step.fill) step.fill(db);
  Statement s(db, "UPDATE schema_version SET version = ?1");
  s.bind(1, std::int64_t{step.to}).run();
}

}  // namespace

std::int64_t storedVersion(Database& db) {
  if (!hasTable(db, "schema_version")) return 0;
  return db.integer("SELECT max(version) FROM schema_version").value_or(0);
}

Shape inspect(Database& db) {
  // A damaged page or a file that is no database fails here.
  const auto check = db.text("PRAGMA quick_check(1)");
  if (check != "ok") throw SqlFailure(SQLITE_CORRUPT, "integrity check: " + check.value_or("?"));
  const auto objects = db.integer("SELECT count(*) FROM sqlite_schema");
  if (objects.value_or(0) == 0) return Shape::Empty;
  // Nothing of the file runs before its schema is known to be the game's own:
  // only then is schema_version a table and not a view of the file's making.
  if (!hasTable(db, "schema_version") || !hasTable(db, "quiz") || !hasTable(db, "question")) {
    return Shape::Foreign;
  }
  if (namesForeignObjects(db)) {
    // A newer game may have added objects of its own; its version says so.
    return hasPlainVersionTable(db) && storedVersion(db) > kSchemaVersion ? Shape::Newer
                                                                          : Shape::Foreign;
  }
  const std::int64_t version = storedVersion(db);
  if (version > kSchemaVersion) return Shape::Newer;
  return onlyGameObjects(db, version) ? Shape::Ours : Shape::Foreign;
}

int migrate(Database& db) {
  // IMMEDIATE takes the write lock first, so of two games starting at once
  // one migrates and the other then finds nothing left to do.
  db.exec("BEGIN IMMEDIATE");
  try {
    // Only a book judged the game's own (version kSchemaVersion at most) is migrated.
    const int found = static_cast<int>(storedVersion(db));
    for (const Migration& step : kMigrations) {
      if (step.to > found) applyStep(db, step);
    }
    db.exec("COMMIT");
    return found;
  } catch (...) {
    sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void createVersion(Database& db, int version) {
  db.exec("BEGIN");
  for (const Migration& step : kMigrations) {
    if (step.to <= version) applyStep(db, step);
  }
  db.exec("COMMIT");
}

}  // namespace ms::progress
