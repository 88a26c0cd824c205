/*
 * Runs the game as a child process and gathers its exit status, run time, stderr and trace into a
 * GameRun for tests to question. runGame builds the command line and then either waits for the
 * game to end or, when the launch has an endWhen condition, polls the growing trace until that
 * holds and asks the game to quit. The trace is matched as plain text, line by line, so the
 * queries depend on the exact order and spacing of its JSON fields.
 */
#include "game_process.hpp"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "support/child_process.hpp"
#include "support/file_bytes.hpp"

namespace ms::robustness {
namespace fs = std::filesystem;

namespace {

constexpr std::chrono::minutes kPatience{1};

// The frame number of a trace line: {"frame":N,...
long frameOf(const std::string& line) {
  // Reads from just after the first colon, and atol stops at the comma: {"frame":12,"event"...
  // gives 12. The frame number must therefore stay the first field.
  return std::atol(line.c_str() + line.find(':') + 1);
}

std::vector<std::string> traceLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::istringstream trace(testsupport::readBytes(path));
  for (std::string line; std::getline(trace, line);) {
    if (!line.empty() && line.back() == '}') lines.push_back(line);  // whole lines only
  }
  return lines;
}

// Watches the trace while the game runs, and asks it to quit once `endWhen`
// holds; the game is then left its patience to quit as it always does.
int runWatched(testsupport::ChildProcess& game, const GameLaunch& launch,
               const fs::path& tracePath) {
  // One deadline covers both watching and quitting: if endWhen holds after 5 s, the game has 55 s
  // left to quit.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // Only the trace is filled in here, so endWhen must not judge by status, errors or seconds.
  GameRun sofar;
  while (game.running() && std::chrono::steady_clock::now() < deadline) {
    sofar.trace = traceLines(tracePath);
    if (launch.endWhen(sofar)) {
      game.sendSignal(SIGTERM);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The deadline may already have passed, so the remaining time is held at zero or more.
  return game.finishWithin(std::chrono::duration_cast<std::chrono::milliseconds>(std::max(
      deadline - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration{})));
}

}  // namespace

long GameRun::sceneFrame(std::string_view name) const {
  const std::string wanted = "\"event\":\"scene\",\"name\":\"" + std::string(name) + "\"";
  for (const std::string& line : trace) {
    if (line.find(wanted) == std::string::npos) continue;
    return frameOf(line);
  }
  // -1 also passes a check such as "below 10", so an upper bound needs a lower one beside it.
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

// Entering the scene is not enough: with the menu entered at frame 7, a frame event numbered 7 or
// later must follow.
bool mainMenuDrawn(const GameRun& run) {
  const long menu = run.sceneFrame("MainMenu");
  return menu >= 1 && std::any_of(run.trace.begin(), run.trace.end(), [menu](const std::string& l) {
           return l.find(R"("event":"frame")") != std::string::npos && frameOf(l) >= menu;
         });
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
  // The shell takes the game's path as $0 and its arguments as $@, and exec puts the game in the
  // shell's own process, so signals and the exit status stay the game's.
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
  testsupport::ChildProcess game(child);
  run.status = launch.endWhen ? runWatched(game, launch, tracePath) : game.finishWithin(kPatience);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  run.errors = testsupport::readBytes(errorPath);
  run.trace = traceLines(tracePath);
  return run;
}

}  // namespace ms::robustness
