#include "app/progress_book.hpp"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "app/data_folder.hpp"
#include "app/engine_setup.hpp"
#include "menu/progress_texts.hpp"
#include "platform/progress/csv.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "platform/settings/printable.hpp"
#include "quiz/answer_capture.hpp"

namespace ms::app {
namespace {

std::string isoTime(std::time_t t) {
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::string twoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string result(const progress::AnsweredQuestion& q) {
  return q.right ? "right" : q.timedOut ? "timeout" : "wrong";
}

std::vector<std::string> csvRow(const progress::QuestionRow& row) {
  const progress::AnsweredQuestion& q = row.question;
  return {std::to_string(row.quiz),
          isoTime(row.endedAt),
          std::to_string(row.level),
          row.operation,
          std::to_string(row.position),
          quiz::factText(q.prompt),
          std::to_string(q.shown[0]),
          std::to_string(q.shown[1]),
          std::to_string(q.shown[2]),
          q.pressed ? std::to_string(*q.pressed) : "",
          result(q),
          twoDecimals(q.seconds)};
}

// The book of an existing file only: a look at the figures never creates one.
std::unique_ptr<progress::SqliteJournal> existingBook(const Options& options) {
  const std::filesystem::path folder = dataFolder(options.dataDir);
  if (folder.empty()) {
    std::fprintf(stderr, "math-sprint: the system gives no data folder; add --data-dir DIR\n");
    return nullptr;
  }
  // A folder name too long for the system, or one the user may not enter,
  // is said as such: the book cannot be read.
  std::error_code error;
  const bool exists = std::filesystem::exists(folder / progress::SqliteJournal::kFileName, error);
  if (error) {
    std::fprintf(stderr, "math-sprint: cannot read the progress book in %s (%s)\n",
                 settings::printablePath(folder).c_str(), error.message().c_str());
    return nullptr;
  }
  if (!exists) return std::make_unique<progress::SqliteJournal>();  // no quiz recorded yet
  return std::make_unique<progress::SqliteJournal>(folder, printWarning);
}

void printChart(std::ostream& out, const progress::Figures& f) {
  out << "Right answers of the last " << progress::Figures::kChartQuizzes
      << " quizzes (out of 10, oldest first):\n";
  for (std::size_t i = 0; i < progress::kOperations.size(); ++i) {
    out << "  " << progress_text::operationLabel(progress::kOperations[i]) << ":";
    if (f.lastRights[i].empty()) out << " none yet";
    for (const int right : f.lastRights[i]) out << ' ' << right;
    out << '\n';
  }
}

}  // namespace

std::unique_ptr<progress::Journal> openProgressBook(const std::filesystem::path& folder) {
  if (folder.empty()) return std::make_unique<progress::SqliteJournal>();
  // A child's answers are theirs alone, in whichever folder they are kept.
  makePrivateFile(folder / progress::SqliteJournal::kFileName);
  return std::make_unique<progress::SqliteJournal>(folder, printWarning);
}

int exportProgress(const Options& options) {
  const auto book = existingBook(options);
  if (!book) return 1;
  std::ofstream out(options.exportProgress, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "math-sprint: cannot write %s\n", options.exportProgress.c_str());
    return 1;
  }
  progress::writeCsvRecord(
      out, {"quiz", "ended_at", "level", "operation", "question", "prompt", "answer_1", "answer_2",
            "answer_3", "pressed", "result", "seconds"});
  long rows = 0;
  book->forEachQuestion([&](const progress::QuestionRow& row) {
    progress::writeCsvRecord(out, csvRow(row));
    ++rows;
  });
  out.flush();
  if (!out) {
    std::fprintf(stderr, "math-sprint: writing %s failed\n", options.exportProgress.c_str());
    return 1;
  }
  std::printf("math-sprint: wrote %ld questions to %s\n", rows, options.exportProgress.c_str());
  return 0;
}

int printProgress(const Options& options) {
  const auto book = existingBook(options);
  if (!book) return 1;
  const progress::Figures f = book->figures();
  std::ostringstream out;
  out << "Quizzes finished: " << f.quizzes << '\n';
  out << "Practice: " << progress_text::duration(f.secondsThisWeek) << " this week, "
      << progress_text::duration(f.secondsAllTime) << " in all\n";
  printChart(out, f);
  out << "Facts most often missed:";
  if (f.hardFacts.empty()) out << " none yet";
  out << '\n';
  for (const progress::HardFact& fact : f.hardFacts) {
    out << "  " << progress_text::hardFact(fact) << '\n';
  }
  std::fputs(out.str().c_str(), stdout);
  return 0;
}

}  // namespace ms::app
