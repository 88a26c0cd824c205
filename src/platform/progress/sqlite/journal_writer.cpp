// When the journal writes: on the caller's thread, or on one of its own so
// that the game never waits on the disk or on another game's lock.
#include <chrono>
#include <string>
#include <system_error>

#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace ms::progress {
namespace {

// The writer's own waits for the lock, short so that it sees a close coming.
constexpr int kWriterBusySliceMilliseconds = 50;
// What the game's thread waits for a read (WAL readers wait for no writer).
constexpr int kReaderBusyMilliseconds = 16;

std::int64_t nowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Ends a statement still running when the journal must close.
int interruptWhenClosing(void* closeBy) {
  const std::int64_t by = static_cast<const std::atomic<std::int64_t>*>(closeBy)->load();
  return by != 0 && nowMilliseconds() > by ? 1 : 0;
}

}  // namespace

bool SqliteJournal::closeDue() const {
  const std::int64_t by = closeBy_.load();
  return by != 0 && nowMilliseconds() > by;
}

void SqliteJournal::beginWrite() {
  if (!ownThread_) {
    db_->exec("BEGIN IMMEDIATE");
    return;
  }
  // Another game holding the book: wait for it as long as the busy timeout
  // would, in short slices, and no longer once the journal is closing.
  const std::int64_t giveUp = nowMilliseconds() + kBusyMilliseconds;
  for (;;) {
    try {
      db_->exec("BEGIN IMMEDIATE");
      return;
    } catch (const SqlFailure& e) {
      if (e.primary() != SQLITE_BUSY || nowMilliseconds() > giveUp || closeDue()) throw;
    }
  }
}

void SqliteJournal::writeOnOwnThread() {
  if (ownThread_ || !persistent_ || !writable_) return;
  try {
    reader_ = std::make_unique<Database>(file_.string(), Access::ReadOnly);
    sqlite3_busy_timeout(reader_->handle(), kReaderBusyMilliseconds);
  } catch (const SqlFailure&) {
    reader_.reset();
    return;  // the caller's thread writes, as before
  }
  sqlite3_busy_timeout(db_->handle(), kWriterBusySliceMilliseconds);
  sqlite3_progress_handler(db_->handle(), 1000, interruptWhenClosing, &closeBy_);
  ownThread_ = true;  // before the thread starts: it reads this
  try {
    writer_ = std::thread([this] { writerLoop(); });
  } catch (const std::system_error&) {
    // No threads here (a browser): the caller's thread writes, as before.
    ownThread_ = false;
    reader_.reset();
    sqlite3_busy_timeout(db_->handle(), kBusyMilliseconds);
    sqlite3_progress_handler(db_->handle(), 0, nullptr, nullptr);
  }
}

void SqliteJournal::writerLoop() {
  std::unique_lock queue(queueLock_);
  for (;;) {
    wake_.wait(queue, [this] { return poked_ || stopping_; });
    const bool last = stopping_;
    poked_ = false;
    queue.unlock();
    writeWaiting();
    queue.lock();
    if (last) return;
  }
}

// Closing: one more try at the quizzes still waiting, bounded, so that a
// stop signal or the window's close ends the game within a second.
void SqliteJournal::close() {
  closeBy_ = nowMilliseconds() + kCloseMilliseconds;
  if (writer_.joinable()) {
    {
      const std::lock_guard queue(queueLock_);
      stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
  } else if (db_ && writable_ && persistent_ && waiting() > 0) {
    sqlite3_busy_timeout(db_->handle(), kCloseMilliseconds);
    writeWaiting();
  }
  const std::size_t lost = waiting();
  if (lost > 0 && persistent_ && writable_) {
    warn("progress book " + file_.string() + ": " + std::to_string(lost) +
         (lost == 1 ? " quiz" : " quizzes") + " could not be written before the game quit");
  }
}

}  // namespace ms::progress
