#include "e2e/game_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace ms::e2e {

GameProcess::GameProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& outputStem,
                         const std::filesystem::path& workDir)
    : stderrFile_(outputStem.string() + ".stderr") {
  const std::string stdoutFile = outputStem.string() + ".stdout";
  std::vector<std::string> all{program.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, stderrFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  // The stop signals as a terminal gives them, however the tests were started:
  // a shell's background job or nohup would pass them on ignored.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t stops;
  sigemptyset(&stops);
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stops, number);
  posix_spawnattr_setsigdefault(&attributes, &stops);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const int rc = posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + program.string());
}

GameProcess::~GameProcess() {
  if (!running()) return;
  sendSignal(SIGTERM);
  if (waitForExit(std::chrono::seconds(5)) || !running()) return;
  sendSignal(SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
}

void GameProcess::reap(int waitStatus) {
  ended_ = true;
  if (WIFEXITED(waitStatus)) exitStatus_ = WEXITSTATUS(waitStatus);
}

bool GameProcess::running() {
  if (ended_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) reap(status);
  return !ended_;
}

std::optional<int> GameProcess::waitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return exitStatus_;
}

void GameProcess::sendSignal(int number) const {
  if (!ended_) kill(pid_, number);
}

std::string GameProcess::errorOutput() const {
  std::ifstream in(stderrFile_);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace ms::e2e
