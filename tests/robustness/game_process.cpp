#include "game_process.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>

#include "support/child_process.hpp"
#include "support/file_bytes.hpp"

namespace ms::robustness {
namespace fs = std::filesystem;

namespace {

constexpr std::chrono::minutes kPatience{1};

}  // namespace

long GameRun::sceneFrame(std::string_view name) const {
  const std::string wanted = "\"event\":\"scene\",\"name\":\"" + std::string(name) + "\"";
  for (const std::string& line : trace) {
    if (line.find(wanted) == std::string::npos) continue;
    return std::atol(line.c_str() + line.find(':') + 1);  // {"frame":N,...
  }
  return -1;
}

bool GameRun::traced(std::string_view part) const {
  return std::any_of(trace.begin(), trace.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

int GameRun::errorLinesWith(std::string_view part) const {
  std::istringstream lines(errors);
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.find(part) != std::string::npos) ++count;
  }
  return count;
}

GameRun runGame(const GameLaunch& launch, const fs::path& work) {
  const fs::path tracePath = work / "trace.jsonl";
  const fs::path errorPath = work / "stderr.txt";
  std::vector<std::string> args = {MS_GAME_BINARY,
                                   "--assets",
                                   launch.assetsDir.string(),
                                   "--trace",
                                   tracePath.string(),
                                   "--exit-after-frames",
                                   std::to_string(launch.frames)};
  if (!launch.dataDir.empty()) args.insert(args.end(), {"--data-dir", launch.dataDir.string()});
  args.insert(args.end(), launch.extraArgs.begin(), launch.extraArgs.end());
  if (launch.fileSizeBlocks > 0) {
    // An ignored signal stays ignored across exec: the write fails with EFBIG.
    args.insert(args.begin(), {"/bin/sh", "-c",
                               "ulimit -f " + std::to_string(launch.fileSizeBlocks) +
                                   " && trap '' XFSZ && exec \"$0\" \"$@\""});
  }
  testsupport::ChildLaunch child;
  child.command = std::move(args);
  child.output = "/dev/null";
  child.errors = errorPath;
  child.env = launch.env;
  child.unsetEnv = launch.unsetEnv;

  const auto started = std::chrono::steady_clock::now();
  GameRun run;
  run.status = testsupport::ChildProcess(child).finishWithin(kPatience);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  run.errors = testsupport::readBytes(errorPath);
  std::istringstream trace(testsupport::readBytes(tracePath));
  for (std::string line; std::getline(trace, line);) run.trace.push_back(line);
  return run;
}

}  // namespace ms::robustness
