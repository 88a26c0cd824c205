#include "game_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace ms::robustness {
namespace fs = std::filesystem;

namespace {

constexpr int kPatienceMs = 60'000;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int waitWithPatience(pid_t child) {
  int status = 0;
  for (int waited = 0; waited < kPatienceMs; waited += 10) {
    if (waitpid(child, &status, WNOHANG) == child) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    usleep(10'000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return 128 + SIGKILL;
}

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
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    for (const auto& [name, value] : launch.env) setenv(name.c_str(), value.c_str(), 1);
    for (const std::string& name : launch.unsetEnv) unsetenv(name.c_str());
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  GameRun run;
  run.status = waitWithPatience(child);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  run.errors = readFile(errorPath);
  std::istringstream trace(readFile(tracePath));
  for (std::string line; std::getline(trace, line);) run.trace.push_back(line);
  return run;
}

}  // namespace ms::robustness
