#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/progress/journal.hpp"
#include "platform/progress/sqlite/sqlite_db.hpp"

// The book's children: who each quiz belongs to. A family that never names a
// child has one, the first, who owns every row.
namespace ms::progress {

inline constexpr std::string_view kChildrenSql = R"sql(
ALTER TABLE quiz ADD COLUMN child INTEGER NOT NULL DEFAULT 1;
CREATE TABLE child (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  picture INTEGER NOT NULL,
  chosen_at INTEGER NOT NULL DEFAULT 0,
  set_aside_at INTEGER
);
CREATE INDEX quiz_by_child ON quiz (child, operation, id);
CREATE INDEX quiz_by_child_end ON quiz (child, ended_at, seconds, seconds_on_screen);
CREATE TABLE child_fact_tally (
  child INTEGER NOT NULL,
  prompt TEXT NOT NULL,
  asked INTEGER NOT NULL,
  missed INTEGER NOT NULL,
  PRIMARY KEY (child, prompt)
) WITHOUT ROWID;
INSERT INTO child_fact_tally (child, prompt, asked, missed)
  SELECT 1, prompt, asked, missed FROM fact_tally;
CREATE INDEX child_fact_tally_by_missed ON child_fact_tally (child, missed DESC, asked, prompt);
CREATE TRIGGER question_tallied_by_child AFTER INSERT ON question BEGIN
  INSERT INTO child_fact_tally (child, prompt, asked, missed)
    VALUES ((SELECT child FROM quiz WHERE id = new.quiz_id), new.prompt, 1, new.right = 0)
    ON CONFLICT (child, prompt) DO UPDATE SET asked = asked + 1, missed = missed + excluded.missed;
END;
)sql";

// What the game keeps of a name: a longer one is none of its.
inline constexpr std::size_t kMaxChildNameBytes = 128;

// The children not set aside, in the order they were added.
std::vector<ChildRecord> readChildren(Database& db);
// A new child (id 0 in `child`) or a new name or picture; returns the id.
std::int64_t writeChild(Database& db, const ChildRecord& child);
// Marks the child as the one playing now (the next start begins with them).
void markChosen(Database& db, std::int64_t child);
// The child chosen last; none when no child was ever named.
std::optional<std::int64_t> lastChosen(Database& db);
// Keeps the child's rows but out of every figure: never deleted.
void setChildAside(Database& db, std::int64_t child, std::int64_t when);
// Every child's name by id, those set aside too (for the export).
std::vector<ChildRecord> readAllChildren(Database& db);

}  // namespace ms::progress
