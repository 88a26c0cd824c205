#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

// The real game as the tests of whole runs start it: the headless bot (or
// another command line) on a data folder of the test's own.
namespace ms::test {

// A fresh folder under the temporary directory, removed with everything in it.
struct Folder {
  Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder();
  std::filesystem::path path;
};

// Starts the game with these arguments, its stdout and stderr appended to
// `log`. SIGTERM, SIGINT and SIGHUP reach it with their default actions
// (whatever this test was started with), except those in `ignored`, which it
// starts ignoring, as under nohup. -1 when it cannot start.
pid_t start(const std::vector<std::string>& args, const std::filesystem::path& log,
            std::initializer_list<int> ignored = {});

// Waits for the game's end: its exit status, or 128 + the signal that ended it.
int finish(pid_t pid);
// The same, but a game still running after `limit` is killed and gives -1.
int finishWithin(pid_t pid, std::chrono::milliseconds limit);

std::string readAll(const std::filesystem::path& path);

// The command line of a bot playing `quizzes` quizzes with its data in `dir`.
std::vector<std::string> botArgs(const Folder& dir, int quizzes, int seed);

// What a check of the book finds: its integrity, its quizzes, those not of
// exactly ten questions, and questions of no quiz. A game killed early may
// leave no book yet ("ok", nothing in it), or one without its tables.
struct BookCheck {
  std::string integrity;
  std::int64_t quizzes = 0;
  std::int64_t partial = 0;
  std::int64_t orphans = 0;
};
BookCheck check(const Folder& dir);

}  // namespace ms::test
