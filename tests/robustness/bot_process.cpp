#include "robustness/bot_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "platform/progress/sqlite/sqlite_db.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace ms::test {

Folder::Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ms-book-XXXXXX").string();
  path = ::mkdtemp(pattern.data());
}

Folder::~Folder() {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

pid_t start(const std::vector<std::string>& args, const std::filesystem::path& log,
            std::initializer_list<int> ignored) {
  std::vector<std::string> all{MS_GAME_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  // The child: only async-signal-safe calls from here to exec.
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) ::_exit(127);
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) ::signal(number, SIG_DFL);
  for (const int number : ignored) ::signal(number, SIG_IGN);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

namespace {

int statusOf(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

}  // namespace

int finish(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return statusOf(status);
}

int finishWithin(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      finish(pid);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return statusOf(status);
}

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> botArgs(const Folder& dir, int quizzes, int seed) {
  return {"--headless",         "--autoplay", std::to_string(quizzes), "--seed",
          std::to_string(seed), "--data-dir", dir.path.string()};
}

BookCheck check(const Folder& dir) {
  const auto file = dir.path / progress::SqliteJournal::kFileName;
  BookCheck c;
  if (!std::filesystem::exists(file)) return {"ok"};
  progress::Database db(file.string());
  sqlite3_busy_timeout(db.handle(), 5000);  // a game may be writing (the warm-up)
  c.integrity = db.text("PRAGMA integrity_check").value_or("?");
  if (db.integer("SELECT count(*) FROM sqlite_schema WHERE name = 'quiz'") != 1) return c;
  c.quizzes = db.integer("SELECT count(*) FROM quiz").value_or(-1);
  c.partial = db.integer(
                    "SELECT count(*) FROM quiz q WHERE (SELECT count(*) FROM question a "
                    "WHERE a.quiz_id = q.id) != 10 OR right_answers + wrong_answers != 10")
                  .value_or(-1);
  c.orphans = db.integer("SELECT count(*) FROM question WHERE quiz_id NOT IN (SELECT id FROM quiz)")
                  .value_or(-1);
  return c;
}

}  // namespace ms::test
