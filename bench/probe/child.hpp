#pragma once
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ms::bench {

// A program under measurement: its stdout (the game's --trace /dev/stdout,
// or the floor's frame line) comes to us line by line; its stderr goes to a
// log file so warnings stay readable after the run.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  // `env` entries are NAME=VALUE added to ours. The clock starts just before
  // the fork, so start-up includes exec and the dynamic loader.
  bool start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::string& stderrPath, std::string& error);
  // The next line of its stdout; empty at end of file or after `seconds`.
  std::optional<std::string> readLine(double seconds);
  // Reads lines until one contains `part`; false on end of file or timeout.
  bool waitForLine(const std::string& part, double seconds);
  // SIGTERM (SDL makes it a quit event), then waits; SIGKILL after `grace`.
  int stop(double grace = 10.0);
  // Waits for it to end by itself; SIGKILL after `seconds`. The exit status.
  int wait(double seconds);

  // The trace's scene lines read so far, with the monotonic time each was
  // read: which screen a slow frame belonged to.
  struct SceneLine {
    std::uint64_t at = 0;
    std::string line;
  };
  const std::vector<SceneLine>& sceneLines() const { return scenes_; }

  pid_t pid() const { return pid_; }
  std::uint64_t startNs() const { return startNs_; }
  long maxRssKb() const { return maxRssKb_; }  // after it ended

 private:
  int reap(double seconds);

  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
  std::vector<SceneLine> scenes_;
  std::uint64_t startNs_ = 0;
  long maxRssKb_ = 0;
};

std::uint64_t monotonicNs();
double seconds(std::uint64_t fromNs, std::uint64_t toNs);

}  // namespace ms::bench
