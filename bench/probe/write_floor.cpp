// The least a finished quiz can cost the disk: one transaction of one row,
// committed the way the progress book commits (WAL, synchronous FULL), so
// the kernel's write accounting of a single fsync'd commit is seen.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "proc_stats.hpp"
#include "session_kit.hpp"
#include "sessions.hpp"

namespace ms::bench {
namespace {

bool exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  fail(std::string("write floor: ") + (error ? error : "sqlite3_exec failed"));
  sqlite3_free(error);
  return false;
}

}  // namespace

int measureWriteFloor(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / "write-floor.sqlite3";
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return fail("write floor: cannot open " + path.string());
  }
  bool ok = exec(db, "PRAGMA journal_mode = WAL") && exec(db, "PRAGMA synchronous = FULL") &&
            exec(db, "CREATE TABLE quiz (id INTEGER PRIMARY KEY, ended INTEGER, score INTEGER)");
  const long long before = writeBytes(getpid());
  ok = ok && exec(db, "BEGIN; INSERT INTO quiz (ended, score) VALUES (1, 10); COMMIT");
  const long long after = writeBytes(getpid());
  sqlite3_close(db);
  if (!ok) return 1;
  std::printf("transaction_bytes=%lld\n", after - before);
  return 0;
}

}  // namespace ms::bench
