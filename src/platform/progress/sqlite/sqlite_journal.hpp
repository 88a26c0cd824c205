#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/progress/journal.hpp"
#include "platform/progress/sqlite/sqlite_db.hpp"

namespace ms::progress {

using WarningSink = std::function<void(std::string_view)>;
using Clock = std::function<std::time_t()>;

// One question of the journal as the export writes it.
struct QuestionRow {
  std::int64_t quiz = 0;
  std::time_t endedAt = 0;
  int level = 0;
  std::string operation;
  int position = 0;
  AnsweredQuestion question;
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
// Opening never fails. A damaged file or another program's database is moved
// aside as `progress.bad-<YYYYmmdd-HHMMSS>.sqlite3` (one warning) and a fresh
// journal started; a folder that cannot be written, or a file from a newer
// game, gives one warning and a journal kept in memory for this session.
class SqliteJournal final : public Journal {
 public:
  static constexpr std::string_view kFileName = "progress.sqlite3";
  static constexpr std::string_view kBadPrefix = "progress.bad-";
  static constexpr int kBusyMilliseconds = 5000;

  SqliteJournal(const std::filesystem::path& folder, WarningSink warn, Clock clock = {},
                LogMode mode = LogMode::WriteAhead);
  // A journal in memory only (a bot without a data folder, tests).
  explicit SqliteJournal(Clock clock = {});
  ~SqliteJournal() override;

  bool record(const FinishedQuiz& quiz) override;
  Figures figures() override;
  FactSheet facts(char operation, FactBounds bounds = {}) override;
  // Every question, oldest quiz first.
  void forEachQuestion(const std::function<void(const QuestionRow&)>& visit);

  // The value of a PRAGMA on this connection ("journal_mode" ...), for checks.
  std::string pragma(std::string_view name);
  // False when the quizzes last only until the game quits.
  bool persistent() const { return persistent_; }
  const std::filesystem::path& filePath() const { return file_; }

 private:
  struct Statements;
  void openFile();
  void openInMemory(const std::string& why);
  void setUp();
  void setAside(const std::string& problem);
  void checkFactTable();
  void writeQuiz(const FinishedQuiz& quiz);
  void warn(const std::string& message) const;

  std::filesystem::path file_;
  WarningSink warn_;
  Clock clock_;
  LogMode mode_ = LogMode::WriteAhead;
  std::unique_ptr<Database> db_;
  std::unique_ptr<Statements> statements_;
  bool persistent_ = false;
  bool recordFailing_ = false;  // the last record failed and was warned about
};

// The start of the week `now` falls in: Monday 00:00 local time.
std::time_t startOfWeek(std::time_t now);

}  // namespace ms::progress
