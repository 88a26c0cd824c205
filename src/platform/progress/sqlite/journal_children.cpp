// The family's children in the book: read beside the figures, changed in a
// transaction of their own (rarely: a parent adds, renames or removes one).
#include <mutex>

#include "platform/progress/sqlite/children_table.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace ms::progress {

std::vector<ChildRecord> SqliteJournal::children() {
  if (!knowsChildren()) return {};
  const std::lock_guard commit(commitLock_);
  try {
    return readChildren(reader_ ? *reader_ : *db_);
  } catch (const SqlFailure& e) {
    warn("progress book " + file_.string() + ": cannot read its children (" + e.what() + ")");
    return {};
  }
}

std::vector<ChildRecord> SqliteJournal::everyChild() {
  if (!knowsChildren()) return {};
  const std::lock_guard commit(commitLock_);
  return readAllChildren(reader_ ? *reader_ : *db_);
}

std::optional<std::int64_t> SqliteJournal::lastChosenChild() {
  if (!knowsChildren()) return std::nullopt;
  const std::lock_guard commit(commitLock_);
  try {
    return lastChosen(reader_ ? *reader_ : *db_);
  } catch (const SqlFailure&) {
    return std::nullopt;  // the first child plays, as in a book without children
  }
}

// One change in its own transaction. With the writer on its own thread the
// change takes a connection of its own, so it never lands in a quiz's
// transaction.
bool SqliteJournal::changeChildren(const std::string& what,
                                   const std::function<void(Database&)>& change) {
  if (!writable_ || !knowsChildren()) {
    warn("progress book " + file_.string() + ": cannot " + what + " (the book is read only)");
    return false;
  }
  std::unique_ptr<Database> own;
  try {
    if (ownThread_) {
      own = std::make_unique<Database>(file_.string());
      sqlite3_busy_timeout(own->handle(), kBusyMilliseconds);
      own->exec("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    }
    Database& db = own ? *own : *db_;
    // The game's own connection is shared with the figures; a connection of
    // the change's own must not hold the lock the writer commits under.
    std::unique_lock commit(commitLock_, std::defer_lock);
    if (!own) commit.lock();
    db.exec("BEGIN IMMEDIATE");
    try {
      change(db);
      db.exec("COMMIT");
    } catch (...) {
      sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    return true;
  } catch (const SqlFailure& e) {
    warn("progress book " + file_.string() + ": cannot " + what + " (" + e.what() + ")");
    return false;
  }
}

std::optional<std::int64_t> SqliteJournal::keepChild(const ChildRecord& child) {
  std::int64_t id = 0;
  const bool kept =
      changeChildren("keep the child's name", [&](Database& db) { id = writeChild(db, child); });
  return kept ? std::optional(id) : std::nullopt;
}

void SqliteJournal::markChosen(std::int64_t child) {
  changeChildren("remember who plays", [&](Database& db) { progress::markChosen(db, child); });
}

bool SqliteJournal::setChildAside(std::int64_t child) {
  const std::int64_t now = clock_();
  return changeChildren("set the child aside",
                        [&](Database& db) { progress::setChildAside(db, child, now); });
}

}  // namespace ms::progress
