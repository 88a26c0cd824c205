#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/progress/journal.hpp"
#include "platform/progress/sqlite/schema.hpp"
#include "platform/progress/sqlite/sqlite_db.hpp"

namespace ms::progress {

using WarningSink = std::function<void(std::string_view)>;
using Clock = std::function<std::time_t()>;

// One question of the journal as the export writes it. Texts are cut to
// what the game itself writes and made printable; numbers are as kept.
struct QuestionRow {
  std::int64_t quiz = 0;
  std::int64_t child = kFirstChild;
  std::int64_t endedAt = 0;
  std::int64_t level = 0;
  std::string operation;
  std::int64_t position = 0;
  AnswerRow question;  // answers beyond an int held at the nearest int
  std::array<std::int64_t, 3> answers{};
  std::optional<std::int64_t> pressed;
  // The quiz's time on screen (its answering time when kept before that was measured).
  double quizSecondsOnScreen = 0;
};

// A finished quiz not yet in the book, and when it ended.
struct QueuedQuiz {
  QuizRow quiz;
  std::time_t endedAt = 0;
  std::int64_t child = kFirstChild;
};

// How the book keeps a transaction safe until it is committed.
enum class LogMode {
  // A write-ahead log beside the file: readers never wait for a writer.
  WriteAhead,
  // A rollback journal, deleted at each commit, so that the file alone holds
  // every committed quiz: for a file system without shared memory between
  // connections (a browser's), whose files are copied to lasting storage
  // between quizzes.
  Rollback,
};

// The progress book in SQLite: `progress.sqlite3` in the game's data folder,
// in WAL mode (or, by choice, with a rollback journal) and synchronous=FULL,
// so a kill at any instant keeps every quiz committed before it. Two games
// may share the file; each waits for the other's short write.
//
// Opening never fails. A damaged file, another program's database or a book
// holding objects the game never makes is moved aside, with its log, as
// `progress.bad-<YYYYmmdd-HHMMSS>.sqlite3` (one warning) and a fresh journal
// started; a write-ahead log beside a good book that belongs to another
// database is moved aside alone. A book the player cannot write is shown as
// it is; a folder without one, or a file from a newer game, gives one
// warning and a journal kept in memory for this session.
//
// A quiz that cannot be written (a full disk, a book locked by another
// program) waits in memory, counted in the figures, and is written with the
// next quiz or as the journal closes, oldest first, exactly once.
class SqliteJournal final : public Journal {
 public:
  static constexpr std::string_view kFileName = "progress.sqlite3";
  static constexpr std::string_view kBadPrefix = "progress.bad-";
  static constexpr int kBusyMilliseconds = 5000;
  // What the game itself writes: a longer prompt or operation is none of its.
  static constexpr std::size_t kMaxPromptBytes = 64;
  static constexpr std::size_t kMaxOperationBytes = 8;
  // How long closing may wait for the book, so that quitting stays prompt.
  static constexpr int kCloseMilliseconds = 700;

  SqliteJournal(const std::filesystem::path& folder, WarningSink warn, Clock clock = {},
                LogMode mode = LogMode::WriteAhead);
  // A journal in memory only (a bot without a data folder, tests).
  explicit SqliteJournal(Clock clock = {});
  ~SqliteJournal() override;

  // True when the quiz (and every one waiting before it) is in the book;
  // false when it waits in memory (warned about once). With the writer on
  // its own thread: true, the quiz queued for it.
  bool record(const QuizRow& quiz) override;
  Figures readFigures(std::span<const std::string_view> charted) override;
  // From now on the writes happen on a thread of the journal's own, so the
  // caller never waits on the disk or on another game's lock; figures() read
  // through a second connection. Only for a book that is written to a file.
  void writeOnOwnThread();
  // Quizzes waiting in memory for the book.
  std::size_t waiting();
  FactSheet facts(char operation, FactBounds bounds = {}) override;
  // Every question, oldest quiz first: of one child, or of every child (0).
  void forEachQuestion(const std::function<void(const QuestionRow&)>& visit,
                       std::int64_t child = 0);

  void useChild(std::int64_t child) override { child_ = child; }
  std::int64_t currentChild() override { return child_; }
  std::vector<ChildRecord> children() override;
  // Every child ever named, those set aside too.
  std::vector<ChildRecord> everyChild();
  std::optional<std::int64_t> lastChosenChild() override;
  std::optional<std::int64_t> keepChild(const ChildRecord& child) override;
  void markChosen(std::int64_t child) override;
  bool setChildAside(std::int64_t child) override;

  // The value of a PRAGMA on this connection ("journal_mode" ...), for checks.
  std::string pragma(std::string_view name);
  // False when the quizzes last only until the game quits.
  bool persistent() const { return persistent_; }
  // A book that is read but cannot be written (the player's copy in a
  // folder they may not write): this session's quizzes wait in memory.
  bool readOnly() const { return !writable_; }
  const std::filesystem::path& filePath() const { return file_; }

 private:
  struct Statements;
  void openFile();
  bool setStrayLogAside(const std::string& problem);
  void openReadOnly(const std::string& why);
  void openInMemory(const std::string& why);
  void setUp();
  void setAside(const std::string& problem);
  bool writeWaiting();
  void writeOne(const QueuedQuiz& next);
  void beginWrite();
  void writeQuiz(const QueuedQuiz& queued);
  void writerLoop();
  void close();
  bool closeDue() const;
  Figures bookFigures(Database& db, std::span<const std::string_view> charted, std::int64_t child);
  // The quizzes of one child not yet in the book, oldest first.
  std::vector<QueuedQuiz> waitingOf(std::int64_t child);
  bool changeChildren(const std::string& what, const std::function<void(Database&)>& change);
  // The first child is everyone in a book from before the family's children.
  bool knowsChildren() const { return bookVersion_ >= kChildrenVersion; }
  void checkFactTable();
  void warn(const std::string& message) const;

  std::filesystem::path file_;
  WarningSink warn_;
  Clock clock_;
  LogMode mode_ = LogMode::WriteAhead;
  std::unique_ptr<Database> db_;
  std::unique_ptr<Statements> statements_;
  bool persistent_ = false;
  bool writable_ = true;
  std::int64_t bookVersion_ = 0;  // of the book read; kSchemaVersion once migrated
  bool recordFailing_ = false;    // the last write failed and was warned about
  std::atomic<std::int64_t> child_{kFirstChild};

  // The quizzes not yet in the book, oldest first: taken from the front only
  // once their transaction is committed, under both locks (commit, then
  // queue), so figures() taken under the commit lock count each quiz once.
  std::deque<QueuedQuiz> waiting_;
  std::mutex queueLock_;
  std::mutex commitLock_;
  std::condition_variable wake_;
  bool poked_ = false;
  bool stopping_ = false;
  std::atomic<std::int64_t> closeBy_{0};  // steady-clock milliseconds; 0 while open
  std::unique_ptr<Database> reader_;      // figures' connection while the writer has a thread
  bool ownThread_ = false;                // set before the writer starts, never after
  std::thread writer_;
};

// The start of the week `now` falls in: Monday 00:00 local time.
std::time_t startOfWeek(std::time_t now);

}  // namespace ms::progress
