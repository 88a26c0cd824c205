// The progress book's command line against what a player (or an attacker of
// the data folder) may point it at: the game's own files, things that are no
// file, a kill or a full disk half-way, a book the player cannot write, and
// books holding texts and numbers no game writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/progress/sqlite/schema.hpp"
#include "platform/progress/sqlite/sqlite_db.hpp"
#include "robustness/bot_process.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::test {
namespace {

namespace fs = std::filesystem;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

constexpr auto kPatience = std::chrono::seconds(30);

// A book of five quizzes, made by SQL, then `extra`.
void makeBook(const fs::path& folder, const std::string& extra = {}) {
  progress::Database db((folder / "progress.sqlite3").string());
  progress::createVersion(db, progress::kSchemaVersion);
  db.exec(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5) "
      "INSERT INTO quiz (id, ended_at, level, operation, right_answers, wrong_answers, "
      "timeouts, seconds) SELECT i, 1798027200, 1, '+', 7, 3, 0, 40.0 FROM n;"
      "WITH RECURSIVE p(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM p WHERE i < 10) "
      "INSERT INTO question SELECT q.id, p.i, '2 + 3 = ', 5, 6, 7, 5, p.i <= 7, 0, 4.0 "
      "FROM quiz q, p;");
  db.exec(extra);
}

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr
};

Outcome run(const TempFolder& dir, const std::vector<std::string>& args,
            const std::vector<std::string>& wrapper = {}) {
  const fs::path log = dir.path() / "run.log";
  fs::remove(log);
  Outcome r;
  r.status = start(args, log, wrapper).finishWithin(kPatience);
  r.output = readBytes(log);
  return r;
}

// Where each case writes: the data folder is dir/data.
struct Refused {
  const char* name;
  std::function<std::vector<std::string>(const fs::path& data, const fs::path& dir)> args;
  const char* says;
};

void PrintTo(const Refused& c, std::ostream* out) {
  *out << c.name;
}

std::vector<std::string> exportTo(const fs::path& data, const fs::path& target) {
  return {"--export-progress", target.string(), "--data-dir", data.string()};
}

const Refused kRefused[] = {
    {"ExportOverTheBook",
     [](const fs::path& data, const fs::path&) {
       return exportTo(data, data / "progress.sqlite3");
     },
     "own files"},
    {"ExportOverTheSettings",
     [](const fs::path& data, const fs::path&) { return exportTo(data, data / "settings.txt"); },
     "own files"},
    {"ExportThroughALinkToTheBook",
     [](const fs::path& data, const fs::path& dir) {
       fs::create_symlink(data / "progress.sqlite3", dir / "book.csv");
       return exportTo(data, dir / "book.csv");
     },
     "own files"},
    {"ExportToAFifo",
     [](const fs::path& data, const fs::path& dir) {
       ::mkfifo((dir / "pipe").c_str(), 0600);
       return exportTo(data, dir / "pipe");
     },
     "not a regular file"},
    {"ExportToAFolder", [](const fs::path& data, const fs::path&) { return exportTo(data, data); },
     "not a regular file"},
    {"TraceOverTheBook",
     [](const fs::path& data, const fs::path&) {
       return std::vector<std::string>{
           "--headless", "--autoplay", "1", "--trace", (data / "progress.sqlite3").string(),
           "--data-dir", data.string()};
     },
     "own files"},
};

class ProgressCommandRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(ProgressCommandRefuses, SaysWhyAndLeavesTheGamesFilesAsTheyWere) {
  TempFolder dir("ms-book");
  const fs::path data = dir.path() / "data";
  fs::create_directory(data);
  makeBook(data);
  writeBytes(data / "settings.txt", "# math-sprint settings v1\nbtn_Easy=1\n");
  const std::string book = readBytes(data / "progress.sqlite3");
  const std::string settings = readBytes(data / "settings.txt");
  const Outcome r = run(dir, GetParam().args(data, dir.path()));
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find(GetParam().says), std::string::npos) << r.output;
  EXPECT_TRUE(readBytes(data / "progress.sqlite3") == book) << "the book is untouched";
  EXPECT_EQ(readBytes(data / "settings.txt"), settings);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressCommandRefuses, ::testing::ValuesIn(kRefused),
                         [](const auto& c) { return std::string(c.param.name); });

// The export replaces its file whole or not at all: killed half-way, or out
// of room (a file size limit stands in for a full disk), the old export is
// still there as it was.
TEST(ProgressExport, AKillOrAFullDiskHalfWayLeavesTheOldExportWhole) {
  TempFolder dir("ms-book");
  const fs::path data = dir.path() / "data";
  fs::create_directory(data);
  // Enough questions for a CSV well past the limit below.
  makeBook(data,
           "WITH RECURSIVE n(i) AS (SELECT 6 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
           "INSERT INTO quiz (id, ended_at, level, operation, right_answers, wrong_answers, "
           "timeouts, seconds) SELECT i, 1798027200, 1, '+', 7, 3, 0, 40.0 FROM n;"
           "WITH RECURSIVE p(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM p WHERE i < 10) "
           "INSERT INTO question SELECT q.id, p.i, '2 + 3 = ', 5, 6, 7, 5, 1, 0, 4.0 "
           "FROM quiz q, p WHERE q.id > 5;");
  const fs::path csv = dir.path() / "progress.csv";
  const std::string old = "quiz,ended_at\r\n1,2026-12-23T12:00:00Z\r\n";
  // ulimit -f counts blocks of 512 bytes: 400 KiB, less than the export.
  for (const bool killed : {true, false}) {
    writeBytes(csv, old);
    const std::string limit =
        std::string("ulimit -f 800; ") + (killed ? "" : "trap '' XFSZ; ") + "exec \"$@\"";
    const Outcome r = run(dir, exportTo(data, csv), {"sh", "-c", limit, "sh"});
    if (killed) {
      EXPECT_EQ(r.status, 128 + SIGXFSZ) << r.output;
    } else {
      EXPECT_EQ(r.status, 1) << r.output;
      EXPECT_NE(r.output.find("nothing was changed there"), std::string::npos) << r.output;
    }
    EXPECT_EQ(readBytes(csv), old) << (killed ? "killed" : "full disk");
  }
  const Outcome done = run(dir, exportTo(data, csv));
  EXPECT_EQ(done.status, 0) << done.output;
  EXPECT_NE(done.output.find("wrote 20000 questions"), std::string::npos) << done.output;
}

// A link in the export's place is replaced by the export; what it pointed at stays.
TEST(ProgressExport, ALinkIsReplacedNotWrittenThrough) {
  TempFolder dir("ms-book");
  const fs::path data = dir.path() / "data";
  fs::create_directory(data);
  makeBook(data);
  writeBytes(dir.path() / "notes.txt", "a parent's notes\n");
  fs::create_symlink(dir.path() / "notes.txt", dir.path() / "progress.csv");
  const Outcome r = run(dir, exportTo(data, dir.path() / "progress.csv"));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(readBytes(dir.path() / "notes.txt"), "a parent's notes\n");
  EXPECT_FALSE(fs::is_symlink(dir.path() / "progress.csv"));
  EXPECT_TRUE(readBytes(dir.path() / "progress.csv").starts_with("quiz,ended_at,"));
}

TEST(ProgressExport, ADashWritesToStandardOutput) {
  TempFolder dir("ms-book");
  const fs::path data = dir.path() / "data";
  fs::create_directory(data);
  makeBook(data);
  const Outcome r = run(dir, exportTo(data, "-"));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(r.output.starts_with("quiz,ended_at,")) << r.output;
  EXPECT_NE(r.output.find("wrote 50 questions to standard output"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.path() / "-"));
}

// What no game writes is shown for what it is: numbers whole, an end time
// no quiz can have as no date, practice time never negative, and nothing of
// the book's texts drives the terminal.
TEST(ProgressCommandReads, TextsAndNumbersNoGameWritesAreShownSafely) {
  TempFolder dir("ms-book");
  const fs::path data = dir.path() / "data";
  fs::create_directory(data);
  makeBook(data,
           "INSERT INTO quiz (id, ended_at, level, operation, right_answers, wrong_answers, "
           "timeouts, seconds) VALUES (6, 9223372036854775807, 1, '+', 0, 10, 0, 1e300);"
           "INSERT INTO question VALUES (6, 1, char(27) || ']0;owned' || char(7) || '9 + 9 = ', "
           "99999999999999, 6, 7, 99999999999999, 0, 0, 4.0);");
  const Outcome summary = run(dir, {"--progress", "--data-dir", data.string()});
  EXPECT_EQ(summary.status, 0) << summary.output;
  EXPECT_EQ(summary.output.find('\x1b'), std::string::npos) << summary.output;
  EXPECT_NE(summary.output.find("\\x1b]0;owned\\x079 + 9: missed 1 of 1"), std::string::npos)
      << summary.output;
  const auto practice = summary.output.find("Practice:");
  ASSERT_NE(practice, std::string::npos) << summary.output;
  EXPECT_EQ(summary.output.find('-', practice), std::string::npos) << summary.output;

  const Outcome exported = run(dir, exportTo(data, "-"));
  EXPECT_EQ(exported.status, 0) << exported.output;
  EXPECT_EQ(exported.output.find('\x1b'), std::string::npos);
  EXPECT_NE(exported.output.find("\r\n6,,1,+,1,"), std::string::npos) << exported.output;
  EXPECT_NE(exported.output.find(",99999999999999,6,7,99999999999999,"), std::string::npos)
      << exported.output;
}

// The summary is in the player's language, as the progress screen is; its
// numbers and the CSV's column names are the same in every language.
TEST(ProgressCommandReads, TheSummarySpeaksThePlayersLanguage) {
  TempFolder dir("ms-book");
  const fs::path data = dir.path() / "data";
  fs::create_directory(data);
  makeBook(data);
  const std::vector<std::string> german{"env", "LANGUAGE=de", "LANG=de_DE.UTF-8"};
  const Outcome summary = run(dir, {"--progress", "--data-dir", data.string()}, german);
  EXPECT_EQ(summary.status, 0) << summary.output;
  for (const char* line :
       {"Beendete Runden: 5\n", "3 min 20 s insgesamt\n", "Am häufigsten falsch:\n",
        "  2 + 3: 15 von 50 falsch\n", "  Gemischt: noch keine\n"}) {
    EXPECT_NE(summary.output.find(line), std::string::npos) << line << "\n" << summary.output;
  }
  EXPECT_EQ(summary.output.find("Quizzes"), std::string::npos) << summary.output;
  const Outcome exported = run(dir, exportTo(data, "-"), german);
  EXPECT_TRUE(exported.output.starts_with("quiz,ended_at,level,")) << exported.output;
}

// A copy of the book in a folder the player may not write is read as it is.
TEST(ProgressCommandReads, ABookThePlayerCannotWriteIsShownAsItIs) {
  TempFolder dir("ms-book");
  const fs::path data = dir.path() / "data";
  fs::create_directory(data);
  makeBook(data);
  ::chmod(dir.path().c_str(), 0755);
  ::chmod((data / "progress.sqlite3").c_str(), 0444);
  ::chmod(data.c_str(), 0555);
  const std::vector<std::string> asPlayer =
      ::geteuid() == 0
          ? std::vector<std::string>{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}
          : std::vector<std::string>{};
  const Outcome summary = run(dir, {"--progress", "--data-dir", data.string()}, asPlayer);
  EXPECT_EQ(summary.status, 0) << summary.output;
  EXPECT_NE(summary.output.find("Quizzes finished: 5"), std::string::npos) << summary.output;
  const Outcome exported = run(dir, exportTo(data, "-"), asPlayer);
  EXPECT_NE(exported.output.find("wrote 50 questions"), std::string::npos) << exported.output;
  ::chmod(data.c_str(), 0755);
}

}  // namespace
}  // namespace ms::test
