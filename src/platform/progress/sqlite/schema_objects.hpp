#pragma once
#include <cstdint>

#include "platform/progress/sqlite/sqlite_db.hpp"

namespace ms::progress {

// Whether every object in `db`'s schema (table, index, trigger, view) is one
// the game itself creates, exactly as its migrations to `version` wrote it,
// and none of them is missing. A book that fails this is not the game's: its
// extra triggers or views would run inside the game.
bool onlyGameObjects(Database& db, std::int64_t version);

// Whether the schema names anything the game of no version creates.
bool namesForeignObjects(Database& db);

}  // namespace ms::progress
