/*
 * Starts a program with its own streams, environment and process group, then follows it to its
 * end. The constructor turns the launch into spawn actions and attributes; after that every
 * question about the run goes through noteEnd, which stores the status once and leaves the process
 * unreaped. That keeps the id valid for group signals until the destructor has killed what is left
 * and reaped the program.
 */
#include "support/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace ms::testsupport {
namespace {

// The test's environment with the launch's changes: its values set, then its
// names removed.
std::vector<std::string> childEnvironment(const ChildLaunch& launch) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  // Matches the whole name up to '=': "PATH" drops "PATH=/bin" but keeps "PATHS=x". The size test
  // comes first so that the index stays inside the entry.
  const auto drop = [&env](std::string_view name) {
    std::erase_if(env, [name](const std::string& entry) {
      return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
             entry[name.size()] == '=';
    });
  };
  // Dropping before adding leaves one entry per name, so a name listed twice ends with its last
  // value.
  for (const auto& [name, value] : launch.env) {
    drop(name);
    env.push_back(name);
    env.back().append("=").append(value);
  }
  for (const std::string& name : launch.unsetEnv) drop(name);
  return env;
}

// The pointers lead into the strings' own buffers, so the vector must stay alive and unchanged
// until the spawn. The closing null ends the list for exec.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  out.reserve(strings.size() + 1);
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

ChildProcess::ChildProcess(const ChildLaunch& launch) {
  if (launch.command.empty()) throw std::invalid_argument("no program to start");
  std::vector<std::string> args = launch.command;
  std::vector<std::string> env = childEnvironment(launch);
  std::vector<char*> argv = pointers(args);
  std::vector<char*> envp = pointers(env);

  const int outFlags = O_WRONLY | O_CREAT | (launch.append ? O_APPEND : O_TRUNC);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!launch.input.empty()) {
    posix_spawn_file_actions_addopen(&actions, 0, launch.input.c_str(), O_RDONLY, 0);
  }
  if (!launch.output.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, launch.output.c_str(), outFlags, 0644);
  }
  // One shared descriptor keeps one file offset; opening the file twice would let the two streams
  // overwrite each other. Descriptor 1 must already be open here.
  if (!launch.errors.empty() && launch.errors == launch.output) {
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  } else if (!launch.errors.empty()) {
    posix_spawn_file_actions_addopen(&actions, 2, launch.errors.c_str(), outFlags, 0644);
  }
  if (launch.fd3 >= 0) posix_spawn_file_actions_adddup2(&actions, launch.fd3, 3);
  // Actions run in the order added, so relative stream paths are opened from the test's folder,
  // before this change.
  if (!launch.workDir.empty())
    posix_spawn_file_actions_addchdir_np(&actions, launch.workDir.c_str());
  // The stop signals as a terminal gives them, however the tests were started:
  // a shell's background job or nohup would pass them on ignored.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t stops;
  sigemptyset(&stops);
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stops, number);
  posix_spawnattr_setsigdefault(&attributes, &stops);
  posix_spawnattr_setpgroup(&attributes, 0);  // a group of its own, led by the program
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  const int rc = posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself. Throwing here means the destructor does not run,
  // so no signal is sent for a pid that was never set.
  if (rc != 0) {
    throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
  }
}

ChildProcess::~ChildProcess() {
  if (running()) {
    signalGroup(SIGTERM);
    // An empty result also means death by a signal, so running() decides whether force is still
    // needed.
    if (!waitForExit(std::chrono::seconds(5)) && running()) {
      signalGroup(SIGKILL);
      wait();
    }
  }
  // What the program started and left behind; its group id is still ours,
  // since the program itself is not reaped yet.
  signalGroup(SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) == -1 && errno == EINTR) {
  }
}

// With WNOHANG a program still running gives rc 0 and leaves si_pid at 0, which counts as not
// ended. WNOWAIT keeps the ended process unreaped.
bool ChildProcess::noteEnd(int options) {
  if (ended_) return true;
  siginfo_t info{};
  int rc = 0;
  do {
    rc = waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT | options);
  } while (rc == -1 && errno == EINTR);
  if (rc != 0 || info.si_pid != pid_) return false;
  ended_ = true;
  if (info.si_code == CLD_EXITED) {
    status_ = info.si_status;
    exitCode_ = info.si_status;
  } else {
    // For a signal si_status is its number: SIGKILL gives 128 + 9 = 137, and exitCode_ stays
    // empty.
    status_ = 128 + info.si_status;
  }
  return true;
}

bool ChildProcess::running() {
  return !noteEnd(WNOHANG);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // running() is what fills exitCode_, so each 10 ms round both checks and records the end.
  while (running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return exitCode_;
}

int ChildProcess::wait() {
  // Without WNOHANG the call blocks until the end.
  noteEnd(0);
  return status_;
}

int ChildProcess::finishWithin(std::chrono::milliseconds patience) {
  waitForExit(patience);
  if (running()) signalGroup(SIGKILL);
  return wait();
}

void ChildProcess::sendSignal(int number) const {
  if (!ended_) kill(pid_, number);
}

void ChildProcess::signalGroup(int number) const {
  // A negative id addresses the whole group, whose id equals pid_ because the program was started
  // as its leader.
  kill(-pid_, number);
}

}  // namespace ms::testsupport
