/*
 * Wraps SQLite's C interface so that destructors release its handles and a failed open, prepare,
 * bind or step becomes an SqlFailure. A Database opens and hardens one connection; a Statement
 * compiles SQL on it, takes bindings, is stepped row by row and read by column. Each Statement
 * keeps a pointer to its Database for reporting errors, so the Database must stay in place while
 * the Statement is used.
 */
#include "platform/progress/sqlite/sqlite_db.hpp"

namespace ms::progress {

namespace {

// A URI for a file opened read-only or as immutable: its path with the
// characters a URI gives meaning to escaped.
std::string fileUri(const std::string& path, const char* query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    // Unsigned, so that a byte above 0x7f cannot become a negative index into kHex; 0xC3 is
    // written as %C3.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '%' || c == '?' || c == '#' || byte < 0x21 || byte >= 0x7f) {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + query;
}

void harden(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  // Extended codes carry detail above the low byte, which SqlFailure::primary() masks off.
  sqlite3_extended_result_codes(db, 1);
}

}  // namespace

Database::Database(const std::string& path, Access access) {
  const bool memory = path == ":memory:";
  int rc = SQLITE_OK;
  // A private memory database starts empty, so it is opened for writing whatever access was asked.
  if (access == Access::ReadWrite || memory) {
    rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  } else {
    const std::string uri =
        fileUri(path, access == Access::Immutable ? "?immutable=1" : "?mode=ro");
    rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  }
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle. Its message is copied before closing, and it is
    // closed here because the destructor does not run when the constructor throws.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqlFailure(rc, message);
  }
  harden(db_);
}

void Database::keepLogOnClose(bool keep) {
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

Database::~Database() {
  // With statements still unfinalized, SQLite puts off the real close until the last one goes.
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
  // Only the first statement in the text is compiled; anything after it is ignored.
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
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer need not outlive this
  // call.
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
  // Ends the failed run so the statement can be used again; rc still holds the step's code.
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
  // A reset alone keeps the old bindings; once cleared, a parameter left unbound reads as NULL.
  sqlite3_clear_bindings(stmt_);
}

std::string Statement::text(int column) const {
  // The text is fetched before its length because fetching may convert the value, and the byte
  // count must be that of the converted form.
  const auto* p = sqlite3_column_text(stmt_, column);
  if (!p) return {};
  return {reinterpret_cast<const char*>(p),
          static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

}  // namespace ms::progress
