/*
 * Turns answered questions into one running record per child and fact, and reads those records
 * back with a check on each row. A rebuild folds all recorded questions into a map and replaces
 * the table, while a newly recorded quiz loads, updates and rewrites only the facts it asked. Both
 * write through the same upsert, and rows of the fact table are decoded and checked in one place,
 * so reading, updating and the table check agree on what a valid row is. No function here opens a
 * transaction, so the caller's must cover the questions and their facts together.
 */
#include "platform/progress/sqlite/fact_table.hpp"

#include <array>
#include <map>

namespace ms::progress {
namespace {

// The order is a contract: rowAt reads these columns by index from 0, and writeRow binds them from
// ?2 on, since child comes first in the insert. A column added or moved here has to change in
// both.
constexpr std::string_view kColumns =
    "operation, first, second, asked, right_answers, timeouts, recent, box, last_seen, due_at";

std::string operationName(char sign) {
  return std::string(1, sign);
}

void writeRow(Statement& upsert, const FactRecord& r, std::int64_t child) {
  upsert.bind(1, child).bind(2, operationName(r.fact.operation));
  upsert.bind(3, std::int64_t{r.fact.first}).bind(4, std::int64_t{r.fact.second});
  upsert.bind(5, std::int64_t{r.asked}).bind(6, std::int64_t{r.right});
  upsert.bind(7, std::int64_t{r.timedOut}).bind(8, encodeTries(r.recent));
  upsert.bind(9, std::int64_t{r.box}).bind(10, std::int64_t{r.lastSeen});
  upsert.bind(11, std::int64_t{r.dueAt}).run();
}

// REPLACE drops the old row with the same child, operation, first and second, so the record
// written must hold the full totals, not just what one quiz added.
Statement upsertStatement(Database& db) {
  return Statement(db, "INSERT OR REPLACE INTO fact (child, " + std::string(kColumns) +
                           ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
}

// The row at the statement's cursor (columns in kColumns order); none when
// no game wrote it.
std::optional<FactRecord> rowAt(const Statement& s) {
  FactRecord r;
  const std::string operation = s.text(0);
  r.fact.operation = operationSign(operation);
  r.fact.first = static_cast<int>(s.integer(1));
  r.fact.second = static_cast<int>(s.integer(2));
  r.asked = static_cast<int>(s.integer(3));
  r.right = static_cast<int>(s.integer(4));
  r.timedOut = static_cast<int>(s.integer(5));
  auto tries = decodeTries(s.text(6));
  r.box = static_cast<int>(s.integer(7));
  r.lastSeen = static_cast<std::time_t>(s.integer(8));
  r.dueAt = static_cast<std::time_t>(s.integer(9));
  if (r.fact.operation == 0 || !tries || r.box < 1 || r.box > kBoxes) return std::nullopt;
  // The fact is written out as text and parsed again, so a row passes only if it is in the form
  // factOf itself yields.
  if (factOf(r.fact.text()) != r.fact || r.asked < 1) return std::nullopt;
  // Right answers and timeouts cannot overlap: with 5 asked and 3 right, at most 2 can have timed
  // out.
  if (r.right < 0 || r.right > r.asked || r.timedOut < 0 || r.timedOut > r.asked - r.right) {
    return std::nullopt;
  }
  r.recent = std::move(*tries);
  return r;
}

// A book from before the family's children files every quiz under the first.
bool quizzesHaveChildren(Database& db) {
  return db.integer("SELECT count(*) FROM pragma_table_info('quiz') WHERE name = 'child'")
             .value_or(0) > 0;
}

}  // namespace

// The order by quiz and position matters because each answer is applied on top of the earlier
// ones. If child 2 met the same fact in quizzes 5 and 9, both go into one record, quiz 5 first.
std::int64_t rebuildFacts(Database& db) {
  std::map<std::pair<std::int64_t, Fact>, FactRecord> facts;
  const std::string child = quizzesHaveChildren(db) ? "q.child" : "1";
  Statement questions(db,
                      "SELECT a.prompt, a.pressed, a.right, a.timed_out, a.seconds, "
                      "q.ended_at, " +
                          child +
                          " FROM quiz q JOIN question a ON a.quiz_id = q.id "
                          "ORDER BY q.id, a.position");
  AnswerRow answered;
  while (questions.step()) {
    const auto fact = factOf(questions.text(0));
    if (!fact) continue;  // another program's row: kept, but no fact of ours
    answered.pressed = questions.isNull(1)
                           ? std::nullopt
                           : std::optional<int>(static_cast<int>(questions.integer(1)));
    answered.right = questions.integer(2) != 0;
    answered.timedOut = questions.integer(3) != 0;
    answered.seconds = static_cast<float>(questions.real(4));
    const std::pair key{questions.integer(6), *fact};
    // An existing record is left as it is by try_emplace, so a blank one is stored only the first
    // time this child meets the fact.
    FactRecord& r = facts.try_emplace(key, FactRecord{.fact = *fact}).first->second;
    r.apply(answered, static_cast<std::time_t>(questions.integer(5)));
  }
  // Emptied first, since the upserts alone would leave behind rows for facts that no recorded
  // question backs.
  db.exec("DELETE FROM fact");
  Statement upsert = upsertStatement(db);
  for (const auto& [key, record] : facts) writeRow(upsert, record, key.first);
  return static_cast<std::int64_t>(facts.size());
}

void recordFacts(Database& db, const QuizRow& quiz, std::time_t when, std::int64_t child) {
  Statement find(db, "SELECT " + std::string(kColumns) +
                         " FROM fact WHERE child = ?1 AND operation = ?2 AND first = ?3 AND "
                         "second = ?4");
  Statement upsert = upsertStatement(db);
  for (const AnswerRow& q : quiz.questions) {
    const auto fact = factOf(q.prompt);
    if (!fact) continue;
    find.bind(1, child).bind(2, operationName(fact->operation));
    find.bind(3, std::int64_t{fact->first}).bind(4, std::int64_t{fact->second});
    FactRecord r{.fact = *fact};
    if (find.step()) {
      // A kept row that fails the checks is not built upon: the count starts afresh and the write
      // below replaces it.
      if (auto kept = rowAt(find)) r = std::move(*kept);
    }
    // SQLite refuses new bindings on a statement that was stepped and not reset. A fact asked
    // twice in one quiz is found again on the second pass, with the first answer already in it.
    find.reset();
    r.apply(q, when);
    writeRow(upsert, r, child);
  }
}

std::vector<FactRecord> readFacts(Database& db, char operation, FactBounds bounds, int* skipped,
                                  std::int64_t child) {
  // One operation's facts are a range of the key (no OR on the operation,
  // which would read every fact of every operation).
  const std::string which = operation == 0 ? "operation IN ('+', '-', 'x', '/')" : "operation = ?2";
  // The numbered parameters keep ?3 and ?4 in place even when ?2 is absent from the text.
  Statement s(db, "SELECT " + std::string(kColumns) + " FROM fact WHERE child = ?1 AND " + which +
                      " AND first <= ?3 AND second <= ?4");
  s.bind(1, child);
  if (operation != 0) s.bind(2, operationName(operation));
  s.bind(3, std::int64_t{bounds.largestFirst}).bind(4, std::int64_t{bounds.largestSecond});
  std::vector<FactRecord> facts;
  int bad = 0;
  while (s.step()) {
    if (auto r = rowAt(s)) {
      facts.push_back(std::move(*r));
    } else {
      ++bad;
    }
  }
  if (skipped) *skipped = bad;
  return facts;
}

std::optional<std::string> factTableProblem(Database& db) {
  static constexpr std::array<std::string_view, 11> kExpected{
      "child",    "operation", "first", "second",    "asked", "right_answers",
      "timeouts", "recent",    "box",   "last_seen", "due_at"};
  Statement columns(db, "SELECT name FROM pragma_table_info('fact') ORDER BY cid");
  std::size_t n = 0;
  while (columns.step()) {
    // The size is tested before the index, so a twelfth column returns here instead of reading
    // past the array; a missing last column is caught by the count after the loop.
    if (n >= kExpected.size() || columns.text(0) != kExpected[n]) {
      return "its table of facts has columns the game does not write";
    }
    ++n;
  }
  if (n != kExpected.size()) return "its table of facts has columns the game does not write";
  // SQLite lets a column hold other types than the declared one and converts on reading, so text
  // in a number column could pass rowAt as 0.
  const auto mistyped = db.integer(
      "SELECT count(*) FROM fact WHERE typeof(child) != 'integer' OR typeof(first) != 'integer' "
      "OR typeof(second) != 'integer' OR typeof(asked) != 'integer' OR "
      "typeof(right_answers) != 'integer' OR typeof(timeouts) != 'integer' OR "
      "typeof(box) != 'integer' OR typeof(last_seen) != 'integer' OR typeof(due_at) != 'integer' "
      "OR typeof(recent) != 'text'");
  bool unreadable = mistyped.value_or(0) > 0;
  Statement rows(db, "SELECT " + std::string(kColumns) + " FROM fact");
  while (!unreadable && rows.step()) unreadable = !rowAt(rows);
  if (unreadable) return "its table of facts holds rows the game did not write";
  return std::nullopt;
}

}  // namespace ms::progress
