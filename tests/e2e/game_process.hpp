#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ms::e2e {

// One run of a program (the game, or the installed copy of it) in its own
// process, its output kept in files. A run still going when this goes is
// asked to quit, then killed, so no test leaves a game behind.
class GameProcess {
 public:
  GameProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
              const std::filesystem::path& outputStem, const std::filesystem::path& workDir = {});
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool running();
  // The exit status once the program ends; nothing if it still runs at the
  // deadline (or ended by a signal).
  std::optional<int> waitForExit(std::chrono::milliseconds timeout);
  void sendSignal(int number) const;
  std::string errorOutput() const;

 private:
  void reap(int waitStatus);

  pid_t pid_ = -1;
  bool ended_ = false;
  std::optional<int> exitStatus_;
  std::filesystem::path stderrFile_;
};

}  // namespace ms::e2e
