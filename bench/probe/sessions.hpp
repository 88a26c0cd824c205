#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace ms::bench {

// What every measurement needs to start the program it measures.
struct Launch {
  std::vector<std::string> argv;
  std::vector<std::string> env;   // NAME=VALUE added for the child only
  std::string log = "/dev/null";  // the child's stderr
};

// Each prints its figures as key=value lines on stdout and returns the exit
// status of the probe (0 when the measurement was made).

// Milliseconds from the fork to the first presented frame's trace line.
int measureFirstFrame(const Launch& launch);
// Peak resident memory of a program that ends by itself.
int measurePeak(const Launch& launch);
// CPU share of one core over `seconds` once the first frame is up.
int measureIdle(const Launch& launch, double seconds);
// Frame work times over `seconds`: of the quiz scene when `driveToQuiz`
// (the game), else from the first frame on (the floor). Needs the frame
// clock preloaded with MS_FRAME_CLOCK_LOG=`frameLog`.
int measureFrames(const Launch& launch, double seconds, bool driveToQuiz, int windowW, int windowH,
                  const std::filesystem::path& frameLog);
// The game played through one quiz: idle CPU and settings writes over
// `seconds` in the main menu, CPU over the ten feedback pauses, then the
// peak memory on the score screen.
int measurePlay(const Launch& launch, double seconds, int windowW, int windowH,
                const std::filesystem::path& dataDir);

}  // namespace ms::bench
