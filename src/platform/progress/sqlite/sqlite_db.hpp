#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ms::progress {

// A failed SQLite call: the result code and SQLite's own message. Thrown only
// inside the journal, which turns it into one warning.
class SqlFailure : public std::runtime_error {
 public:
  SqlFailure(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }
  // The primary result code: SQLITE_CORRUPT, SQLITE_FULL, SQLITE_READONLY ...
  int primary() const { return code_ & 0xff; }

 private:
  int code_;
};

class Statement;

// How a connection may use its file.
enum class Access {
  ReadWrite,  // created when missing
  ReadOnly,   // never written; needs the log's shared-memory file (or leave to make it)
  Immutable,  // read as the file alone: any log beside it ignored, nothing locked or made
};

// One connection, closed when it goes. Every connection is defensive: the
// file's schema is not trusted (no function of its views or triggers runs
// with side effects), and it cannot be made to rewrite its own schema.
class Database {
 public:
  // Opens the database at `path`; ":memory:" for a private one in memory.
  explicit Database(const std::string& path, Access access = Access::ReadWrite);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  void exec(std::string_view sql);
  // The first column of the first row, or nothing when there is no row.
  std::optional<std::string> text(std::string_view sql);
  std::optional<std::int64_t> integer(std::string_view sql);
  std::int64_t lastInsertId() const { return sqlite3_last_insert_rowid(db_); }
  [[noreturn]] void fail(int code) const;
  sqlite3* handle() const { return db_; }
  // While on, closing the connection leaves a write-ahead log beside the
  // file as it is, instead of copying it into the file: for a book that is
  // still being judged and may be moved aside with its log.
  void keepLogOnClose(bool keep);

 private:
  sqlite3* db_ = nullptr;
};

// A prepared statement, reset after each use so it can be stepped again.
class Statement {
 public:
  Statement(Database& db, std::string_view sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, double value);
  Statement& bind(int index, std::string_view value);
  Statement& bindNull(int index);
  // True while there is a row to read.
  bool step();
  // Steps to the end (for writes) and resets.
  void run();
  void reset();

  std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
  double real(int column) const { return sqlite3_column_double(stmt_, column); }
  bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
  std::string text(int column) const;

 private:
  Database* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace ms::progress
