// Measures the real game and its floor from outside, for bench/run.sh:
//
//   ms-bench-probe first-frame [opts] -- PROGRAM ARGS...
//   ms-bench-probe peak        [opts] -- PROGRAM ARGS...
//   ms-bench-probe idle        [opts] --seconds S -- PROGRAM ARGS...
//   ms-bench-probe frames      [opts] --seconds S --frame-clock LIB [--quiz] -- PROGRAM ARGS...
//   ms-bench-probe play        [opts] --seconds S --data-dir DIR -- GAME ARGS...
//   ms-bench-probe quizzes     [opts] --quizzes N [--frame-clock LIB] -- GAME ARGS...
//   ms-bench-probe close       [opts] -- PROGRAM ARGS...
//   ms-bench-probe write-floor --data-dir DIR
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
  return !c.launch.argv.empty() || c.name == "write-floor";
}

// The frame clock goes into the program; the log it will write at exit.
std::string preloadFrameClock(Command& c) {
  const std::string log = "/tmp/ms-frame-clock-" + std::to_string(getpid()) + ".log";
  c.launch.env.push_back("LD_PRELOAD=" + c.frameClock);
  c.launch.env.push_back("MS_FRAME_CLOCK_LOG=" + log);
  return log;
}

int run(Command& c) {
  using namespace ms::bench;
  if (c.name == "first-frame") return measureFirstFrame(c.launch);
  if (c.name == "peak") return measurePeak(c.launch);
  if (c.name == "close") return measureClose(c.launch);
  if (c.name == "quizzes" && c.quizzes > 0) {
    QuizzesOptions options{c.quizzes, c.windowW, c.windowH, {}};
    if (!c.frameClock.empty()) options.frameLog = preloadFrameClock(c);
    const int status = measureQuizzes(c.launch, options);
    if (!options.frameLog.empty()) std::remove(options.frameLog.c_str());
    return status;
  }
  if (c.name == "write-floor" && !c.dataDir.empty()) return measureWriteFloor(c.dataDir);
  if (c.name == "idle") return measureIdle(c.launch, c.seconds);
  if (c.name == "play" && !c.dataDir.empty()) {
    return measurePlay(c.launch, c.seconds, c.windowW, c.windowH, c.dataDir);
  }
  if (c.name == "frames" && !c.frameClock.empty()) {
    const std::string log = preloadFrameClock(c);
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
    std::fprintf(stderr,
                 "usage: ms-bench-probe "
                 "first-frame|peak|idle|frames|play|quizzes|close|write-floor [--log FILE] "
                 "[--window WxH] [--seconds S] [--frame-clock LIB] [--quiz] [--data-dir DIR] "
                 "[--quizzes N] "
                 "-- PROGRAM ARGS...\n");
  }
  return status;
}
