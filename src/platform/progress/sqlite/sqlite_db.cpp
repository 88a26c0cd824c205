/*
 * Wraps a SQLite connection and its prepared statements so that they are released by their
 * destructors and failed calls become SqlFailure. A Statement keeps a pointer to its Database and
 * reports errors through it, so the Database must outlive it. The usual order is prepare, bind,
 * step while reading columns, and reset before binding again.
 */
#include "platform/progress/sqlite/sqlite_db.hpp"

namespace ms::progress {

Database::Database(const std::string& path) {
  const int rc =
      sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite may fail without giving a handle, and then the message comes from the code alone.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    // A failed open can still leave a handle to close, and the destructor does not run when the
    // constructor throws.
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqlFailure(rc, message);
  }
  sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() {
  // The v2 close waits for statements not yet finalized instead of refusing.
  sqlite3_close_v2(db_);
}

void Database::fail(int code) const {
  throw SqlFailure(code, sqlite3_errmsg(db_));
}

void Database::exec(std::string_view sql) {
  // sqlite3_exec needs a terminating zero, which a string_view does not promise.
  const std::string owned(sql);
  const int rc = sqlite3_exec(db_, owned.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
}

std::optional<std::string> Database::text(std::string_view sql) {
  Statement s(*this, sql);
  // No row gives nullopt, but a row holding NULL gives an empty string; integer() gives 0 for it.
  if (!s.step()) return std::nullopt;
  return s.text(0);
}

std::optional<std::int64_t> Database::integer(std::string_view sql) {
  Statement s(*this, sql);
  if (!s.step()) return std::nullopt;
  return s.integer(0);
}

Statement::Statement(Database& db, std::string_view sql) : db_(&db) {
  const int rc =
      sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) db.fail(rc);
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::int64_t value) {
  if (const int rc = sqlite3_bind_int64(stmt_, index, value); rc != SQLITE_OK) db_->fail(rc);
  return *this;
}

Statement& Statement::bind(int index, double value) {
  if (const int rc = sqlite3_bind_double(stmt_, index, value); rc != SQLITE_OK) db_->fail(rc);
  return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before the statement is
  // stepped.
  const int rc = sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                                   SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) db_->fail(rc);
  return *this;
}

Statement& Statement::bindNull(int index) {
  if (const int rc = sqlite3_bind_null(stmt_, index); rc != SQLITE_OK) db_->fail(rc);
  return *this;
}

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Ends the failed run before throwing, so the statement does not stay active.
  sqlite3_reset(stmt_);
  db_->fail(rc);
}

void Statement::run() {
  while (step()) {
  }
  reset();
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  // A reset alone keeps the bound values; clearing them makes each parameter NULL until it is
  // bound again.
  sqlite3_clear_bindings(stmt_);
}

std::string Statement::text(int column) const {
  const auto* p = sqlite3_column_text(stmt_, column);
  if (!p) return {};
  // The byte count is asked for after the text conversion, so it fits the UTF-8 form and keeps
  // embedded zeros.
  return {reinterpret_cast<const char*>(p),
          static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

}  // namespace ms::progress
