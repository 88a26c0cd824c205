/*
 * Steps shared by the measurements: launching the child, following its trace lines and turning
 * clock readings into a CPU share. Trace lines are picked apart by plain text search, and the
 * scene tests and waits rest on that one lookup. Failures go to stderr, which leaves stdout to the
 * figures.
 */
#include "session_kit.hpp"

#include <cstdio>

namespace ms::bench {

int fail(const std::string& what) {
  std::fprintf(stderr, "ms-bench-probe: %s\n", what.c_str());
  return 1;
}

bool start(Child& child, const Launch& launch) {
  std::string error;
  if (child.start(launch.argv, launch.env, launch.log, error)) return true;
  fail(error);
  return false;
}

std::string field(const std::string& line, const std::string& key) {
  // The colon must follow the key directly. In {"event":"scene","name":"Play1"} the key "name"
  // yields Play1; a missing key yields an empty string.
  const std::string quoted = "\"" + key + "\":";
  const auto at = line.find(quoted);
  if (at == std::string::npos) return {};
  auto from = at + quoted.size();
  if (from < line.size() && line[from] == '"') {
    const auto to = line.find('"', ++from);
    return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
  }
  const auto to = line.find_first_of(",}", from);
  return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

bool isFrameLine(const std::string& line) {
  return field(line, "event") == "frame";
}

bool isScene(const std::string& line, const std::string& name) {
  return field(line, "event") == "scene" && field(line, "name") == name;
}

bool waitForScene(Child& child, const std::string& name) {
  const std::uint64_t deadline = monotonicNs() + static_cast<std::uint64_t>(kPatience * 1e9);
  while (monotonicNs() < deadline) {
    const auto line = child.readLine(kPatience);
    if (!line) break;
    if (isScene(*line, name)) return true;
  }
  fail("the game never opened the scene " + name);
  return false;
}

void drainFor(Child& child, double secs) {
  const std::uint64_t end = monotonicNs() + static_cast<std::uint64_t>(secs * 1e9);
  // A line may arrive early, so the clock is read again and each read waits only for the time
  // left.
  for (std::uint64_t now = monotonicNs(); now < end; now = monotonicNs()) {
    child.readLine(seconds(now, end));
  }
}

double share(std::uint64_t cpuNanoseconds, double wallSeconds) {
  // 500,000,000 ns over 2 s gives 0.25.
  return wallSeconds > 0 ? static_cast<double>(cpuNanoseconds) / 1e9 / wallSeconds : 0.0;
}

}  // namespace ms::bench
