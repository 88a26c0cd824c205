// Measures the real game and its floor from outside, for bench/run.sh:
//
//   ms-bench-probe first-frame [opts] -- PROGRAM ARGS...
//   ms-bench-probe peak        [opts] -- PROGRAM ARGS...
//   ms-bench-probe idle        [opts] --seconds S -- PROGRAM ARGS...
//   ms-bench-probe frames      [opts] --seconds S --frame-clock LIB [--quiz] -- PROGRAM ARGS...
//   ms-bench-probe play        [opts] --seconds S --data-dir DIR -- GAME ARGS...
//   ms-bench-probe quizzes     [opts] --quizzes N -- GAME ARGS...
//   ms-bench-probe close       [opts] -- PROGRAM ARGS...
//
// opts: --log FILE (the program's stderr), --window WxH (for clicks).
// The program must write trace lines on stdout (the game: --trace /dev/stdout).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sessions.hpp"

namespace {

struct Command {
  std::string name;
  ms::bench::Launch launch;
  double seconds = 10.0;
  int windowW = 540, windowH = 960;
  bool quiz = false;
  int quizzes = 30;
  std::string frameClock, dataDir;
};

bool parse(int argc, char** argv, Command& c) {
  if (argc < 2) return false;
  c.name = argv[1];
  int i = 2;
  for (; i < argc && std::string(argv[i]) != "--"; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--quiz") {
      c.quiz = true;
    } else if (a == "--log" && hasValue) {
      c.launch.log = argv[++i];
    } else if (a == "--seconds" && hasValue) {
      c.seconds = std::atof(argv[++i]);
    } else if (a == "--window" && hasValue) {
      if (std::sscanf(argv[++i], "%dx%d", &c.windowW, &c.windowH) != 2) return false;
    } else if (a == "--quizzes" && hasValue) {
      c.quizzes = std::atoi(argv[++i]);
    } else if (a == "--frame-clock" && hasValue) {
      c.frameClock = argv[++i];
    } else if (a == "--data-dir" && hasValue) {
      c.dataDir = argv[++i];
    } else {
      return false;
    }
  }
  for (++i; i < argc; ++i) c.launch.argv.emplace_back(argv[i]);
  return !c.launch.argv.empty();
}

int run(Command& c) {
  using namespace ms::bench;
  if (c.name == "first-frame") return measureFirstFrame(c.launch);
  if (c.name == "peak") return measurePeak(c.launch);
  if (c.name == "close") return measureClose(c.launch);
  if (c.name == "quizzes" && c.quizzes > 0) {
    return measureQuizzes(c.launch, c.quizzes, c.windowW, c.windowH);
  }
  if (c.name == "idle") return measureIdle(c.launch, c.seconds);
  if (c.name == "play" && !c.dataDir.empty()) {
    return measurePlay(c.launch, c.seconds, c.windowW, c.windowH, c.dataDir);
  }
  if (c.name == "frames" && !c.frameClock.empty()) {
    const std::string log = "/tmp/ms-frame-clock-" + std::to_string(getpid()) + ".log";
    c.launch.env.push_back("LD_PRELOAD=" + c.frameClock);
    c.launch.env.push_back("MS_FRAME_CLOCK_LOG=" + log);
    const int status = measureFrames(c.launch, c.seconds, c.quiz, c.windowW, c.windowH, log);
    std::remove(log.c_str());
    return status;
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Command command;
  const int status = parse(argc, argv, command) ? run(command) : 2;
  if (status == 2) {
    std::fprintf(
        stderr,
        "usage: ms-bench-probe first-frame|peak|idle|frames|play|quizzes|close [--log FILE] "
        "[--window WxH] [--seconds S] [--frame-clock LIB] [--quiz] [--data-dir DIR] "
        "[--quizzes N] "
        "-- PROGRAM ARGS...\n");
  }
  return status;
}
