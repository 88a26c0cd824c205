#include "platform/progress/sqlite/sqlite_journal.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "platform/progress/sqlite/bad_journal.hpp"
#include "platform/progress/sqlite/fact_table.hpp"
#include "platform/progress/sqlite/schema.hpp"

namespace ms::progress {

// The writes of one quiz, prepared once.
struct SqliteJournal::Statements {
  explicit Statements(Database& db)
      : quiz(db,
             "INSERT INTO quiz (ended_at, level, operation, right_answers, wrong_answers, "
             "timeouts, seconds, seconds_on_screen, child) "
             "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
        question(db,
                 "INSERT INTO question (quiz_id, position, prompt, answer1, answer2, answer3, "
                 "pressed, right, timed_out, seconds) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)") {}
  Statement quiz;
  Statement question;
};

namespace {

// Only these two codes let openFile move the file aside; a lock or an I/O error says nothing about
// the content, so the file stays where it is.
bool damaged(const SqlFailure& e) {
  return e.primary() == SQLITE_CORRUPT || e.primary() == SQLITE_NOTADB;
}

// The file is there but this player may not write it or its folder.
bool refusedWriting(const SqlFailure& e) {
  return e.primary() == SQLITE_READONLY || e.primary() == SQLITE_CANTOPEN ||
         e.primary() == SQLITE_PERM || e.primary() == SQLITE_AUTH;
}

std::time_t wallClock() {
  return std::time(nullptr);
}

// Sets the journal mode and gives the mode the file then has. SQLite answers
// a change it cannot make at once, because another game is opening the same
// file, with "database is locked" without waiting on the busy timeout; so
// this waits here, as long as the timeout would.
std::optional<std::string> setJournalMode(Database& db, const std::string& wanted) {
  const auto giveUp = std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(SqliteJournal::kBusyMilliseconds);
  for (;;) {
    try {
      return db.text("PRAGMA journal_mode = " + wanted);
    } catch (const SqlFailure& e) {
      // The deadline is checked after a failed try, so at least one attempt is made; an error
      // other than busy is thrown at once.
      if (e.primary() != SQLITE_BUSY || std::chrono::steady_clock::now() > giveUp) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool hasLog(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::file_size(file.string() + "-wal", ec) > 0 && !ec;
}

// What the book holds read as the file alone, its log ignored.
std::optional<Shape> shapeWithoutLog(const std::filesystem::path& file) {
  try {
    Database alone(file.string(), Access::Immutable);
    return inspect(alone);
  } catch (const SqlFailure&) {
    return std::nullopt;
  }
}

}  // namespace

SqliteJournal::SqliteJournal(const std::filesystem::path& folder, WarningSink warn, Clock clock,
                             LogMode mode)
    : file_(folder / kFileName),
      warn_(std::move(warn)),
      clock_(clock ? std::move(clock) : wallClock),
      mode_(mode) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  try {
    openFile();
  } catch (const SqlFailure& e) {
    if (refusedWriting(e) && std::filesystem::exists(file_, ec)) {
      openReadOnly(e.what());
    } else {
      openInMemory(e.what());
    }
  }
}

SqliteJournal::SqliteJournal(Clock clock) : clock_(clock ? std::move(clock) : wallClock) {
  // An empty reason means memory was asked for, so no warning is given.
  openInMemory({});
}

SqliteJournal::~SqliteJournal() {
  close();
}

void SqliteJournal::warn(const std::string& message) const {
  if (warn_) warn_(message);
}

void SqliteJournal::openFile() {
  db_ = std::make_unique<Database>(file_.string());
  // Until the book is judged its own, closing must not copy a log into it.
  db_->keepLogOnClose(true);
  // From the first read on: another game may be recovering or writing the file.
  sqlite3_busy_timeout(db_->handle(), kBusyMilliseconds);
  Shape shape = Shape::Empty;
  std::string problem;
  try {
    shape = inspect(*db_);
    if (shape == Shape::Foreign) problem = "it is not Math Sprint's progress book";
  } catch (const SqlFailure& e) {
    if (!damaged(e)) throw;
    problem = std::string("it is damaged (") + e.what() + ")";
  }
  if (!problem.empty()) {
    if (hasLog(file_) && setStrayLogAside(problem)) return;
    setAside(problem);
    return;
  }
  if (shape == Shape::Newer) {
    // A newer game's book is kept for it, untouched.
    openInMemory("it was written by a newer version of the game");
    return;
  }
  setUp();
  persistent_ = true;
}

// The book read with its log is not the game's, but read alone it is: the
// log is another database's (or an old one, left when a copy of the book was
// put back). It goes aside on its own, unplayed, and the book keeps its quizzes.
bool SqliteJournal::setStrayLogAside(const std::string& problem) {
  const std::optional<Shape> alone = shapeWithoutLog(file_);
  if (alone != Shape::Ours && alone != Shape::Empty) return false;
  statements_.reset();
  db_.reset();
  const Result<std::filesystem::path> moved = moveLogAside(file_, clock_());
  if (!moved) return false;
  warn("progress book " + file_.string() +
       ": the log beside it does not belong to it (read with it, " + problem +
       "); moved the log to " + moved->filename().string() + " and kept the book");
  openFile();
  return true;
}

void SqliteJournal::setUp() {
  sqlite3_busy_timeout(db_->handle(), kBusyMilliseconds);
  const bool writeAhead = mode_ == LogMode::WriteAhead;
  const char* const wanted = writeAhead ? "wal" : "delete";
  if (setJournalMode(*db_, wanted) != wanted) {
    throw SqlFailure(SQLITE_CANTOPEN, writeAhead ? "cannot switch to write-ahead logging"
                                                 : "cannot switch to a rollback journal");
  }
  db_->exec("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  migrate(*db_);
  bookVersion_ = kSchemaVersion;
  checkFactTable();
  // The book is the game's own now: a closing game folds its log in, as usual.
  db_->keepLogOnClose(false);
  statements_ = std::make_unique<Statements>(*db_);
}

// A table of facts that another program changed is set aside under a name of
// its own, and the game's made again from the questions, which hold every
// answer it came from.
void SqliteJournal::checkFactTable() {
  const std::optional<std::string> problem = factTableProblem(*db_);
  if (!problem) return;
  db_->exec("BEGIN IMMEDIATE");
  try {
    std::string aside = "fact_set_aside";
    for (int n = 2;
         db_->integer("SELECT count(*) FROM sqlite_schema WHERE name = '" + aside + "'") != 0;
         ++n) {
      aside = "fact_set_aside_" + std::to_string(n);
    }
    db_->exec("ALTER TABLE fact RENAME TO " + aside);
    db_->exec(kFactTableSql);
    const std::int64_t facts = rebuildFacts(*db_);
    db_->exec("COMMIT");
    warn("progress book " + file_.string() + ": " + *problem + "; kept it as " + aside +
         " and made the facts again from the recorded questions (" + std::to_string(facts) +
         " facts)");
  } catch (...) {
    sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SqliteJournal::setAside(const std::string& problem) {
  // The connection is closed before the file is moved, or SQLite would go on using the renamed
  // file.
  statements_.reset();
  db_.reset();
  const Result<std::filesystem::path> moved = moveJournalAside(file_, clock_());
  if (!moved) {
    openInMemory(problem + " and cannot be moved aside: " + moved.error());
    return;
  }
  warn("progress book " + file_.string() + ": " + problem + "; moved it to " +
       moved->filename().string() + " and started a new one");
  db_ = std::make_unique<Database>(file_.string());
  setUp();
  persistent_ = true;
}

// The player may read the book but not write it: it is shown as it is, never
// migrated, and this session's quizzes wait in memory.
void SqliteJournal::openReadOnly(const std::string& why) {
  statements_.reset();
  db_.reset();
  for (const Access access : {Access::ReadOnly, Access::Immutable}) {
    try {
      auto db = std::make_unique<Database>(file_.string(), access);
      sqlite3_busy_timeout(db->handle(), kBusyMilliseconds);
      const Shape shape = inspect(*db);
      if (shape != Shape::Ours) break;
      bookVersion_ = storedVersion(*db);
      db_ = std::move(db);
      writable_ = false;
      persistent_ = false;
      warn("progress book " + file_.string() + ": cannot write it (" + why +
           "); it is shown as it is, and this session's quizzes are kept until the game quits "
           "only");
      return;
    } catch (const SqlFailure&) {
      // Read-only needs the log's shared memory; immutable does without.
    }
  }
  openInMemory(why);
}

void SqliteJournal::openInMemory(const std::string& why) {
  statements_.reset();
  db_.reset();
  persistent_ = false;
  writable_ = true;
  if (!why.empty()) {
    warn("progress book " + file_.string() + ": " + why +
         "; this session's quizzes are kept until the game quits only");
  }
  db_ = std::make_unique<Database>(":memory:");
  db_->exec("PRAGMA foreign_keys = ON");
  migrate(*db_);
  bookVersion_ = kSchemaVersion;
  statements_ = std::make_unique<Statements>(*db_);
}

bool SqliteJournal::record(const QuizRow& quiz) {
  {
    const std::lock_guard queue(queueLock_);
    waiting_.push_back({quiz, clock_(), child_.load()});
    poked_ = true;
  }
  if (ownThread_) {
    wake_.notify_one();
    return true;
  }
  return writeWaiting();
}

std::size_t SqliteJournal::waiting() {
  const std::lock_guard queue(queueLock_);
  return waiting_.size();
}

// Writes the waiting quizzes, oldest first, each in its own transaction,
// until one fails: that one and those after it wait for the next try.
bool SqliteJournal::writeWaiting() {
  if (!writable_) return false;
  for (;;) {
    std::optional<QueuedQuiz> next;
    {
      const std::lock_guard queue(queueLock_);
      if (waiting_.empty()) break;
      next = waiting_.front();
    }
    try {
      writeOne(*next);
    } catch (const SqlFailure& e) {
      // Closing says itself what it could not write.
      if (!recordFailing_ && closeBy_.load() == 0) {
        warn("progress book " + file_.string() + ": cannot record the quiz (" + e.what() +
             "); it is kept in memory and written when the book can take it; the game plays on");
      }
      recordFailing_ = true;
      return false;
    }
  }
  recordFailing_ = false;
  return true;
}

void SqliteJournal::writeOne(const QueuedQuiz& next) {
  beginWrite();
  try {
    writeQuiz(next);
    const std::lock_guard commit(commitLock_);
    db_->exec("COMMIT");
    const std::lock_guard queue(queueLock_);
    waiting_.pop_front();
  } catch (...) {
    sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SqliteJournal::writeQuiz(const QueuedQuiz& queued) {
  const QuizRow& quiz = queued.quiz;
  int timeouts = 0;
  for (const AnswerRow& q : quiz.questions) timeouts += q.timedOut ? 1 : 0;
  const std::time_t endedAt = queued.endedAt;
  Statement& s = statements_->quiz;
  s.bind(1, std::int64_t{endedAt}).bind(2, std::int64_t{quiz.level}).bind(3, quiz.operation);
  s.bind(4, std::int64_t{quiz.right}).bind(5, std::int64_t{quiz.wrong});
  s.bind(6, std::int64_t{timeouts}).bind(7, answeringSeconds(quiz));
  if (quiz.secondsOnScreen > 0) {
    s.bind(8, quiz.secondsOnScreen);
  } else {
    s.bindNull(8);  // not measured: read as its answering time
  }
  s.bind(9, queued.child).run();
  const std::int64_t id = db_->lastInsertId();
  recordFacts(*db_, quiz, endedAt, queued.child);
  Statement& row = statements_->question;
  for (std::size_t i = 0; i < quiz.questions.size(); ++i) {
    const AnswerRow& q = quiz.questions[i];
    row.bind(1, id).bind(2, static_cast<std::int64_t>(i + 1)).bind(3, q.prompt);
    for (int slot = 0; slot < 3; ++slot) {
      row.bind(4 + slot, std::int64_t{q.shown[static_cast<std::size_t>(slot)]});
    }
    if (q.pressed) {
      row.bind(7, std::int64_t{*q.pressed});
    } else {
      row.bindNull(7);
    }
    row.bind(8, std::int64_t{q.right}).bind(9, std::int64_t{q.timedOut});
    row.bind(10, static_cast<double>(q.seconds)).run();
  }
}

}  // namespace ms::progress
