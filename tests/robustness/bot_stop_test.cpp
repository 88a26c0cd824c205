// The headless bot ended from outside as a service manager, Ctrl+C or a
// closed terminal ends it: it stops at its next frame, saves what it holds in
// memory as a quit does, closes its progress book and exits with 0. A second
// bot with the same seed, told to quit after as many frames, shows what the
// first one held at its end.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <thread>

#include "platform/progress/sqlite/sqlite_db.hpp"
#include "robustness/bot_process.hpp"
#include "support/child_process.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::test {
namespace {

using namespace std::chrono_literals;
using testsupport::readBytes;
using testsupport::TempFolder;

constexpr int kQuizzes = 100000;  // hours of play: only a stop ends it in time

std::filesystem::path settingsOf(const TempFolder& dir) {
  return dir.path() / "settings.txt";
}

// Waits until the file holds other bytes than when this was called (a missing
// file counts as empty): the game is playing and saving.
bool awaitChange(const std::filesystem::path& file, std::chrono::seconds limit) {
  const std::string before = readBytes(file);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (const std::string now = readBytes(file); !now.empty() && now != before) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

bool awaitFirstQuiz(const TempFolder& dir, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (check(dir).quizzes == 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// N of the summary line "autoplay: ... frames=N"; -1 when there is none.
long framesPlayed(const std::string& log) {
  std::smatch m;
  if (!std::regex_search(log, m, std::regex(R"(autoplay: .* frames=(\d+))"))) return -1;
  return std::stol(m[1].str());
}

struct Stop {
  const char* name;
  int signal;
};

void PrintTo(const Stop& s, std::ostream* os) {
  *os << s.name;
}

class BotStop : public ::testing::TestWithParam<Stop> {};

TEST_P(BotStop, SavesAndClosesTheBookAsAQuitAtThatFrame) {
  TempFolder dir("ms-stop");
  const auto log = dir.path() / "game.log";
  testsupport::ChildProcess game = start(botArgs(dir, kQuizzes, 5), log);
  // Well into the game: a quiz in the book, and a choice saved since.
  ASSERT_TRUE(awaitFirstQuiz(dir, 60s)) << readBytes(log);
  ASSERT_TRUE(awaitChange(settingsOf(dir), 60s)) << readBytes(log);
  game.sendSignal(GetParam().signal);
  ASSERT_EQ(game.finishWithin(20s), 0) << "the game did not end at its next frame\n"
                                       << readBytes(log);
  const long frames = framesPlayed(readBytes(log));
  ASSERT_GT(frames, 0) << readBytes(log);
  EXPECT_NE(readBytes(log).find(" stopped"), std::string::npos) << readBytes(log);

  TempFolder quit("ms-stop");
  auto args = botArgs(quit, kQuizzes, 5);
  args.insert(args.end(), {"--exit-after-frames", std::to_string(frames)});
  const auto quitLog = quit.path() / "game.log";
  ASSERT_EQ(start(args, quitLog).wait(), 0) << readBytes(quitLog);
  ASSERT_EQ(framesPlayed(readBytes(quitLog)), frames) << readBytes(quitLog);
  const std::string held = readBytes(settingsOf(quit));
  ASSERT_FALSE(held.empty());
  EXPECT_EQ(readBytes(settingsOf(dir)), held) << "the stopped game lost its last values";

  // The last connection's close folds the write-ahead log into the book and
  // removes it (so this is looked at before the check below opens the book).
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "progress.sqlite3-wal"))
      << "the book was left open";
  const BookCheck book = check(dir);
  EXPECT_EQ(book.integrity, "ok");
  EXPECT_EQ(book.partial, 0);
  EXPECT_EQ(book.orphans, 0);
  EXPECT_EQ(book.quizzes, check(quit).quizzes);
  EXPECT_GT(book.quizzes, 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, BotStop,
                         ::testing::Values(Stop{"Sigterm", SIGTERM}, Stop{"Sigint", SIGINT},
                                           Stop{"Sighup", SIGHUP}),
                         [](const ::testing::TestParamInfo<Stop>& s) {
                           return std::string(s.param.name);
                         });

// Under nohup a hangup is no stop: the game plays on, and SIGTERM still ends it.
TEST(BotStopIgnored, AHangupIgnoredAtStartStaysIgnored) {
  TempFolder dir("ms-stop");
  const auto log = dir.path() / "game.log";
  testsupport::ChildProcess game = start(botArgs(dir, kQuizzes, 6), log, {"nohup"});
  ASSERT_TRUE(awaitChange(settingsOf(dir), 60s)) << readBytes(log);
  game.sendSignal(SIGHUP);
  EXPECT_TRUE(awaitChange(settingsOf(dir), 60s)) << "no save after the hangup\n" << readBytes(log);
  EXPECT_TRUE(game.running()) << "the hangup ended the game\n" << readBytes(log);
  game.sendSignal(SIGTERM);
  EXPECT_EQ(game.finishWithin(20s), 0) << readBytes(log);
}

// Another program holding the book when the stop comes: the game does not
// wait it out (it would for seconds), it ends at once and says which quizzes
// it could not write.
TEST(BotStopWhileTheBookIsHeld, EndsAtOnceAndSaysWhatItCouldNotWrite) {
  TempFolder dir("ms-stop");
  const auto log = dir.path() / "game.log";
  const auto begin = std::chrono::steady_clock::now();
  testsupport::ChildProcess game = start(botArgs(dir, kQuizzes, 7), log);
  ASSERT_TRUE(awaitFirstQuiz(dir, 60s)) << readBytes(log);
  const auto firstQuiz = std::chrono::steady_clock::now() - begin;
  progress::Database holder((dir.path() / "progress.sqlite3").string());
  sqlite3_busy_timeout(holder.handle(), 5000);
  holder.exec("BEGIN IMMEDIATE");
  // Long enough for the bot to finish more quizzes, which wait in its memory.
  std::this_thread::sleep_for(3 * firstQuiz + 500ms);
  game.sendSignal(SIGTERM);
  const std::optional<int> status = game.waitForExit(3s);
  holder.exec("COMMIT");
  ASSERT_TRUE(status.has_value()) << "the game waited for the book\n" << readBytes(log);
  EXPECT_EQ(*status, 0) << readBytes(log);
  EXPECT_NE(readBytes(log).find("could not be written before the game quit"), std::string::npos)
      << readBytes(log);
  EXPECT_EQ(check(dir).integrity, "ok");
}

}  // namespace
}  // namespace ms::test
