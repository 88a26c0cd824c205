#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ms::testsupport {

// How a program is started in a process of its own. A stream with no file
// named is the test's own; `errors` may name the same file as `output`.
struct ChildLaunch {
  // The program, then its arguments; a bare name is looked up in PATH.
  std::vector<std::string> command;
  std::filesystem::path input;    // its stdin
  std::filesystem::path output;   // its stdout
  std::filesystem::path errors;   // its stderr
  bool append = false;            // add to the output files rather than empty them first
  std::filesystem::path workDir;  // the folder it starts in; empty: the test's own
  std::vector<std::pair<std::string, std::string>> env;  // set for the program only
  std::vector<std::string> unsetEnv;                     // removed for the program only
  int fd3 = -1;  // an open descriptor the program gets as its fd 3 (Xvfb's -displayfd)
};

// One run of a program, with SIGTERM, SIGINT and SIGHUP at their default
// actions whatever the test inherited. The program leads a process group of
// its own, and every end this forces is the group's: a run still going when
// this goes is asked to quit (SIGTERM), then killed, and whatever it started
// and left running goes with it, so no test leaves a process behind (nor a
// process holding the test runner's output open).
class ChildProcess {
 public:
  // Throws std::runtime_error when the program cannot be started.
  explicit ChildProcess(const ChildLaunch& launch);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool running();
  // The exit status once the program ends; nothing if it still runs at the
  // deadline (or a signal ended it).
  std::optional<int> waitForExit(std::chrono::milliseconds timeout);
  // Waits for the end, however long it takes: the exit status, or 128 + the
  // signal that ended it.
  int wait();
  // As wait(), but a run still going after `patience` is killed (SIGKILL),
  // with everything in its process group.
  int finishWithin(std::chrono::milliseconds patience);
  // To the program alone, while it runs.
  void sendSignal(int number) const;

 private:
  // The end is noted without reaping, so the program's id (and its group's)
  // stays ours until the destructor has ended the group.
  bool noteEnd(int options);
  void signalGroup(int number) const;

  pid_t pid_ = -1;
  bool ended_ = false;  // the program has ended (it stays unreaped until the destructor)
  int status_ = -1;     // as wait() returns it, once ended
  std::optional<int> exitCode_;
};

}  // namespace ms::testsupport
