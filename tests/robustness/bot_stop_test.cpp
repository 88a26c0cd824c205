// The headless bot ended from outside as a service manager, Ctrl+C or a
// closed terminal ends it: it stops at its next frame, saves what it holds in
// memory as a quit does, closes its progress book and exits with 0. A second
// bot with the same seed, told to quit after as many frames, shows what the
// first one held at its end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <thread>

#include "robustness/bot_process.hpp"

namespace ms::test {
namespace {

using namespace std::chrono_literals;

constexpr int kQuizzes = 100000;  // hours of play: only a stop ends it in time

std::filesystem::path settingsOf(const Folder& dir) {
  return dir.path / "settings.txt";
}

// Waits until the file holds other bytes than when this was called (a missing
// file counts as empty): the game is playing and saving.
bool awaitChange(const std::filesystem::path& file, std::chrono::seconds limit) {
  const std::string before = readAll(file);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (const std::string now = readAll(file); !now.empty() && now != before) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

bool awaitFirstQuiz(const Folder& dir, std::chrono::seconds limit) {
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
  Folder dir;
  const auto log = dir.path / "game.log";
  const pid_t game = start(botArgs(dir, kQuizzes, 5), log);
  ASSERT_GT(game, 0);
  // Well into the game: a quiz in the book, and a choice saved since.
  ASSERT_TRUE(awaitFirstQuiz(dir, 60s)) << readAll(log);
  ASSERT_TRUE(awaitChange(settingsOf(dir), 60s)) << readAll(log);
  ::kill(game, GetParam().signal);
  ASSERT_EQ(finishWithin(game, 20s), 0) << "the game did not end at its next frame\n"
                                        << readAll(log);
  const long frames = framesPlayed(readAll(log));
  ASSERT_GT(frames, 0) << readAll(log);
  EXPECT_NE(readAll(log).find(" stopped"), std::string::npos) << readAll(log);

  Folder quit;
  auto args = botArgs(quit, kQuizzes, 5);
  args.insert(args.end(), {"--exit-after-frames", std::to_string(frames)});
  const auto quitLog = quit.path / "game.log";
  ASSERT_EQ(finish(start(args, quitLog)), 0) << readAll(quitLog);
  ASSERT_EQ(framesPlayed(readAll(quitLog)), frames) << readAll(quitLog);
  const std::string held = readAll(settingsOf(quit));
  ASSERT_FALSE(held.empty());
  EXPECT_EQ(readAll(settingsOf(dir)), held) << "the stopped game lost its last values";

  // The last connection's close folds the write-ahead log into the book and
  // removes it (so this is looked at before the check below opens the book).
  EXPECT_FALSE(std::filesystem::exists(dir.path / "progress.sqlite3-wal"))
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
  Folder dir;
  const auto log = dir.path / "game.log";
  const pid_t game = start(botArgs(dir, kQuizzes, 6), log, {SIGHUP});
  ASSERT_GT(game, 0);
  ASSERT_TRUE(awaitChange(settingsOf(dir), 60s)) << readAll(log);
  ::kill(game, SIGHUP);
  EXPECT_TRUE(awaitChange(settingsOf(dir), 60s)) << "no save after the hangup\n" << readAll(log);
  int status = 0;
  EXPECT_EQ(::waitpid(game, &status, WNOHANG), 0) << "the hangup ended the game\n" << readAll(log);
  ::kill(game, SIGTERM);
  EXPECT_EQ(finishWithin(game, 20s), 0) << readAll(log);
}

}  // namespace
}  // namespace ms::test
