// The progress book against real games: two bots playing into one book at
// once, and both killed with SIGKILL at random moments, round after round.
// No quiz committed before a kill is ever lost, none is half there, the file
// always passes SQLite's integrity check, and --progress and --export-progress
// read it without a window.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "robustness/bot_process.hpp"
#include "support/child_process.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::test {
namespace {

using testsupport::readBytes;
using testsupport::TempFolder;

TEST(ProgressProcesses, TwoGamesAtOnceBothRecordEveryQuiz) {
  TempFolder dir("ms-book");
  const auto log = dir.path() / "games.log";
  testsupport::ChildProcess a = start(botArgs(dir, 12, 1), log);
  testsupport::ChildProcess b = start(botArgs(dir, 12, 2), log);
  EXPECT_EQ(a.wait(), 0) << readBytes(log);
  EXPECT_EQ(b.wait(), 0) << readBytes(log);
  EXPECT_EQ(readBytes(log).find("progress book"), std::string::npos) << readBytes(log);
  const BookCheck c = check(dir);
  EXPECT_EQ(c.integrity, "ok");
  EXPECT_EQ(c.quizzes, 24);
  EXPECT_EQ(c.partial, 0);
}

// How long a game takes, on this machine now, to record its first quiz: the
// kill windows are set from it, so kills land before, during and after the
// writes however slow the build (sanitizers) or the machine (load) is.
int firstQuizMs(const TempFolder& dir, const std::filesystem::path& log) {
  testsupport::ChildProcess game = start(botArgs(dir, 100000, 999), log);
  const auto begin = std::chrono::steady_clock::now();
  int ms = 0;
  while (check(dir).quizzes == 0 && ms < 60000) {
    ::usleep(20 * 1000);
    ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - begin)
                              .count());
  }
  game.sendSignal(SIGKILL);
  game.wait();
  return ms;
}

TEST(ProgressProcesses, KilledAtAnyMomentTheBookLosesNothingCommitted) {
  TempFolder dir("ms-book");
  const auto log = dir.path() / "games.log";
  const int firstQuiz = firstQuizMs(dir, log);
  ASSERT_LT(firstQuiz, 60000) << "no game recorded a quiz: " << readBytes(log);
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> waitMs(firstQuiz / 4, 2 * firstQuiz);
  std::int64_t before = check(dir).quizzes;
  const std::int64_t warmedUp = before;
  for (int round = 0; round < 12; ++round) {
    std::array<testsupport::ChildProcess, 2> games{start(botArgs(dir, 100000, 2 * round + 1), log),
                                                   start(botArgs(dir, 100000, 2 * round + 2), log)};
    // Each game dies at its own moment after the start; the two wait side by side.
    const std::array<int, 2> killAtMs{waitMs(random), waitMs(random)};
    const std::size_t first = killAtMs[0] <= killAtMs[1] ? 0 : 1;
    ::usleep(static_cast<useconds_t>(killAtMs[first]) * 1000);
    games[first].sendSignal(SIGKILL);
    ::usleep(static_cast<useconds_t>(killAtMs[1 - first] - killAtMs[first]) * 1000);
    games[1 - first].sendSignal(SIGKILL);
    for (testsupport::ChildProcess& g : games) EXPECT_EQ(g.wait(), 128 + SIGKILL);
    const BookCheck c = check(dir);
    ASSERT_EQ(c.integrity, "ok") << "round " << round;
    ASSERT_EQ(c.partial, 0) << "round " << round;
    ASSERT_EQ(c.orphans, 0) << "round " << round;
    ASSERT_GE(c.quizzes, before) << "round " << round << " lost committed quizzes";
    before = c.quizzes;
  }
  EXPECT_GT(before, warmedUp) << "the games recorded quizzes between the kills";
  EXPECT_EQ(readBytes(log).find("progress book"), std::string::npos) << readBytes(log);
}

// Splits one CSV record of the export (no field there holds a line break).
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        out.back() += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == ',' && !quoted) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

TEST(ProgressProcesses, ExportAndSummaryReadTheBookWithoutAWindow) {
  TempFolder dir("ms-book");
  const auto log = dir.path() / "game.log";
  ASSERT_EQ(start(botArgs(dir, 3, 7), log).wait(), 0) << readBytes(log);
  const auto csv = dir.path() / "progress.csv";
  ASSERT_EQ(
      start({"--export-progress", csv.string(), "--data-dir", dir.path().string()}, log).wait(), 0)
      << readBytes(log);
  ASSERT_EQ(start({"--progress", "--data-dir", dir.path().string()}, log).wait(), 0);

  const std::string text = readBytes(csv);
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  EXPECT_EQ(at, text.size()) << "every record ends in CRLF";
  ASSERT_EQ(lines.size(), 1u + 30u);
  EXPECT_EQ(lines[0],
            "quiz,ended_at,level,operation,question,prompt,answer_1,answer_2,answer_3,pressed,"
            "result,seconds,quiz_seconds_on_screen");
  std::map<std::string, double> answering;
  std::map<std::string, double> onScreen;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto f = fields(lines[i]);
    ASSERT_EQ(f.size(), 13u) << lines[i];
    answering[f[0]] += std::stod(f[11]);
    onScreen[f[0]] = std::stod(f[12]);
    EXPECT_EQ(f[4], std::to_string((i - 1) % 10 + 1)) << lines[i];
    EXPECT_TRUE(f[10] == "right" || f[10] == "wrong" || f[10] == "timeout") << lines[i];
    EXPECT_EQ(f[9].empty(), f[10] == "timeout") << "a time-out presses nothing: " << lines[i];
  }
  ASSERT_EQ(onScreen.size(), 3u);
  for (const auto& [quiz, seconds] : onScreen) {
    // The bot now and then leaves in a feedback pause, which ends it early;
    // most of the ten pauses count in full.
    EXPECT_GT(seconds, answering[quiz] + 5.0) << "quiz " << quiz << ": the feedback pauses count";
  }
  const std::string out = readBytes(log);
  EXPECT_NE(out.find("wrote 30 questions"), std::string::npos) << out;
  EXPECT_NE(out.find("Quizzes finished: 3"), std::string::npos) << out;
  EXPECT_NE(out.find("Facts most often missed:"), std::string::npos) << out;
}

}  // namespace
}  // namespace ms::test
