#pragma once
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/progress/facts.hpp"
#include "platform/progress/journal.hpp"
#include "platform/progress/sqlite/sqlite_db.hpp"

// The book's table of facts: one row per child and fact, kept in step with
// the questions by the transaction that records them.
namespace ms::progress {

inline constexpr std::string_view kFactTableSql = R"sql(
CREATE TABLE fact (
  child INTEGER NOT NULL DEFAULT 1,
  operation TEXT NOT NULL,
  first INTEGER NOT NULL,
  second INTEGER NOT NULL,
  asked INTEGER NOT NULL,
  right_answers INTEGER NOT NULL,
  timeouts INTEGER NOT NULL,
  recent TEXT NOT NULL,
  box INTEGER NOT NULL,
  last_seen INTEGER NOT NULL,
  due_at INTEGER NOT NULL,
  PRIMARY KEY (child, operation, first, second)
) WITHOUT ROWID;
)sql";

// Every fact's row made again from the recorded questions, oldest first,
// each under the child whose quiz asked it.
// Returns the number of facts.
std::int64_t rebuildFacts(Database& db);
// The facts of the questions of one quiz of `child`, ended at `when`,
// brought up to date.
void recordFacts(Database& db, const QuizRow& quiz, std::time_t when,
                 std::int64_t child = kFirstChild);
// The facts of one operation ('+' ... '/'), or of all when `operation` is 0,
// within `bounds`. Rows the game could not have written are left out and
// counted in `skipped`.
std::vector<FactRecord> readFacts(Database& db, char operation, FactBounds bounds = {},
                                  int* skipped = nullptr, std::int64_t child = kFirstChild);
// Why the table is not the one the game keeps (other columns, values no game
// writes); none when it is.
std::optional<std::string> factTableProblem(Database& db);

}  // namespace ms::progress
