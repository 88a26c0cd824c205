#include "app/progress_book.hpp"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <sstream>
#include <system_error>

#include "app/data_folder.hpp"
#include "app/engine_setup.hpp"
#include "app/family_start.hpp"
#include "app/language.hpp"
#include "app/output_path.hpp"
#include "menu/progress_texts.hpp"
#include "platform/progress/csv.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "platform/settings/posix_file.hpp"
#include "platform/settings/printable.hpp"
#include "quiz/answer_capture.hpp"
#include "quiz/finished_quiz.hpp"

namespace ms::app {
namespace {

// The end of a quiz as a date, or nothing for a time no quiz can have ended
// at (before 1970 or after 9999: the book may say anything).
std::string isoTime(std::int64_t t) {
  constexpr std::int64_t kYear10000 = 253402300800;
  std::tm utc{};
  const auto seconds = static_cast<std::time_t>(t);
  if (t < 0 || t >= kYear10000 || !gmtime_r(&seconds, &utc)) return {};
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::string twoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string result(const progress::AnswerRow& q) {
  return q.right ? "right" : q.timedOut ? "timeout" : "wrong";
}

std::vector<std::string> csvRow(const progress::QuestionRow& row) {
  const progress::AnswerRow& q = row.question;
  return {std::to_string(row.quiz),
          isoTime(row.endedAt),
          std::to_string(row.level),
          row.operation,
          std::to_string(row.position),
          quiz::factText(q.prompt),
          std::to_string(row.answers[0]),
          std::to_string(row.answers[1]),
          std::to_string(row.answers[2]),
          row.pressed ? std::to_string(*row.pressed) : "",
          result(q),
          twoDecimals(q.seconds),
          twoDecimals(row.quizSecondsOnScreen)};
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

void printChart(std::ostream& out, const progress::Figures& f, const progress_text::Translate& tr) {
  out << progress_text::fill(
             tr(engine::N_("Right answers of the last {} quizzes (out of 10, oldest first):")),
             {std::to_string(progress::Figures::kChartQuizzes)})
      << '\n';
  for (std::size_t i = 0; i < quiz::kOperations.size(); ++i) {
    out << "  " << tr(progress_text::operationLabel(quiz::kOperations[i])) << ":";
    if (f.lastRights[i].empty()) out << ' ' << tr(engine::N_("none yet"));
    for (const int right : f.lastRights[i]) out << ' ' << right;
    out << '\n';
  }
}

}  // namespace

std::unique_ptr<progress::Journal> openProgressBook(const std::filesystem::path& folder) {
  if (folder.empty()) return std::make_unique<progress::SqliteJournal>();
  // A child's answers are theirs alone, in whichever folder they are kept.
  makePrivateFile(folder / progress::SqliteJournal::kFileName);
  auto book = std::make_unique<progress::SqliteJournal>(folder, printWarning);
  // The game's frames never wait on the disk or on another game's lock.
  book->writeOnOwnThread();
  return book;
}

namespace {

// The name of each child ever named, by id (an unnamed first child has none).
std::string childName(const std::vector<progress::ChildRecord>& children, std::int64_t id) {
  for (const progress::ChildRecord& c : children) {
    if (c.id == id) return c.name;
  }
  return {};
}

// Every question, or one child's (`child` 0: everyone's). Once a family has
// named its children each row says whose it is, in a last column, so a
// reader of the older columns reads them as before.
std::string csvOf(progress::SqliteJournal& book, std::int64_t child, long& rows) {
  const std::vector<progress::ChildRecord> children = book.everyChild();
  std::vector<std::string> header{"quiz",
                                  "ended_at",
                                  "level",
                                  "operation",
                                  "question",
                                  "prompt",
                                  "answer_1",
                                  "answer_2",
                                  "answer_3",
                                  "pressed",
                                  "result",
                                  "seconds",
                                  "quiz_seconds_on_screen"};
  if (!children.empty()) header.emplace_back("child");
  std::ostringstream out;
  progress::writeCsvRecord(out, header);
  book.forEachQuestion(
      [&](const progress::QuestionRow& row) {
        std::vector<std::string> fields = csvRow(row);
        if (!children.empty()) fields.push_back(childName(children, row.child));
        progress::writeCsvRecord(out, fields);
        ++rows;
      },
      child);
  return std::move(out).str();
}

// Standard output, or the file replaced whole: a kill or a full disk
// half-way leaves the old export as it was.
Result<> writeExport(const std::filesystem::path& target, const std::string& csv) {
  if (target == "-") {
    if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0) {
      return fail("cannot write to standard output");
    }
    return {};
  }
  const std::filesystem::path temp = target.parent_path() / ("." + target.filename().string() +
                                                             ".tmp-" + std::to_string(::getpid()));
  return settings::posix::replaceFileAtomically(target, temp, csv);
}

}  // namespace

int exportProgress(const Options& options) {
  const std::filesystem::path target = options.exportProgress;
  if (const Result<> safe = checkOutputPath(target, gameDataFolders(options.dataDir)); !safe) {
    std::fprintf(stderr, "math-sprint: will not export the progress book: %s\n",
                 safe.error().c_str());
    return 1;
  }
  const auto book = existingBook(options);
  if (!book) return 1;
  std::int64_t child = 0;  // everyone's
  if (!options.child.empty()) {
    const Result<std::int64_t> named = startingChild(*book, options.child);
    if (!named) {
      std::fprintf(stderr, "math-sprint: %s\n", named.error().c_str());
      return 2;
    }
    child = named.value();
  }
  long rows = 0;
  std::string csv;
  try {
    csv = csvOf(*book, child, rows);
  } catch (const progress::SqlFailure& e) {
    std::fprintf(stderr, "math-sprint: cannot read the progress book: %s\n",
                 settings::printable(e.what()).c_str());
    return 1;
  }
  const std::string shown = settings::printablePath(target);
  if (const Result<> written = writeExport(target, csv); !written) {
    std::fprintf(stderr, "math-sprint: writing %s failed: %s; nothing was changed there\n",
                 shown.c_str(), written.error().c_str());
    return 1;
  }
  // Beside a CSV on standard output, the count goes to the terminal's other stream.
  std::fprintf(target == "-" ? stderr : stdout, "math-sprint: wrote %ld questions to %s\n", rows,
               target == "-" ? "standard output" : shown.c_str());
  return 0;
}

namespace {

void printFigures(std::ostream& out, const progress::Figures& f, const progress_text::Translate& tr,
                  const progress_text::TranslatePlural& trn) {
  out << progress_text::fill(tr(engine::N_("Quizzes finished: {}")), {std::to_string(f.quizzes)})
      << '\n';
  out << progress_text::fill(tr(engine::N_("Practice: {} this week, {} in all")),
                             {progress_text::duration(f.secondsThisWeek, tr),
                              progress_text::duration(f.secondsAllTime, tr)})
      << '\n';
  printChart(out, f, tr);
  out << tr(engine::N_("Facts most often missed")) << ':';
  if (f.hardFacts.empty()) out << ' ' << tr(engine::N_("none yet"));
  out << '\n';
  for (const progress::HardFact& fact : f.hardFacts) {
    out << "  " << progress_text::hardFact(fact, trn) << '\n';
  }
}

}  // namespace

int printProgress(const Options& options) {
  const auto book = existingBook(options);
  if (!book) return 1;
  // In the player's language, as the progress screen is.
  const PlayerLanguage language = loadPlayerLanguage(findAssets(options.assetsDir, nullptr));
  const engine::Translator* words = language.translator();
  const progress_text::Translate tr = [words](std::string_view english) {
    return std::string(words ? words->translate(english) : english);
  };
  const progress_text::TranslatePlural trn = [words](engine::PluralText t, unsigned long n) {
    return std::string(words ? words->translatePlural(t.one, t.many, n) : t.english(n));
  };
  std::ostringstream out;
  if (!options.child.empty()) {
    const Result<std::int64_t> named = startingChild(*book, options.child);
    if (!named) {
      std::fprintf(stderr, "math-sprint: %s\n", named.error().c_str());
      return 2;
    }
    book->useChild(named.value());
    printFigures(out, book->figures(quiz::kOperations), tr, trn);
  } else if (const auto children = book->children(); !children.empty()) {
    // A family's children one after the other, each under their name.
    for (const progress::ChildRecord& c : children) {
      out << (&c == &children.front() ? "" : "\n") << c.name << ":\n";
      book->useChild(c.id);
      printFigures(out, book->figures(quiz::kOperations), tr, trn);
    }
  } else {
    printFigures(out, book->figures(quiz::kOperations), tr, trn);
  }
  // What the book holds is printed as warnings are: no escape sequence of
  // its own reaches the terminal.
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    std::printf("%s\n", settings::printable(line).c_str());
  }
  return 0;
}

}  // namespace ms::app
