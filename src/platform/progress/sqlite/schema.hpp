#pragma once
#include <cstdint>

#include "platform/progress/sqlite/sqlite_db.hpp"

namespace ms::progress {

// The journal's tables, version by version. Version 1 holds the quizzes and
// their questions; version 2 adds the indexes the progress screen reads by;
// version 3 keeps a tally of each fact, so the screen's first frame does not
// grow with the number of questions ever asked; version 4 keeps each fact's
// box, due day and last tries for practice; version 5 keeps the time each
// quiz was on screen beside its answering time; version 6 names the family's
// children and files each quiz under one of them.
inline constexpr int kOnScreenTimeVersion = 5;
inline constexpr int kChildrenVersion = 6;
inline constexpr int kSchemaVersion = 6;

// What a file holds before the journal uses it.
enum class Shape {
  Empty,    // a new file (or one SQLite sees as empty)
  Ours,     // a journal of this or an earlier version
  Newer,    // a journal written by a newer game: left as it is
  Foreign,  // some other database, or a book holding objects the game never makes
};

// Reads the schema; throws SqlFailure when the file is damaged or no
// database. Runs none of the file's own views or triggers.
Shape inspect(Database& db);
// The version in the file; 0 for an empty file.
std::int64_t storedVersion(Database& db);
// Brings the file up to kSchemaVersion in one transaction, safe against
// a second game migrating at the same time. Returns the version found.
int migrate(Database& db);
// An empty book of `version` exactly as the game of that version wrote it
// (for the migration tests).
void createVersion(Database& db, int version);

}  // namespace ms::progress
