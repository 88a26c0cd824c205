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

// `quizzes` whole quizzes from the main menu and back: launch to the usable
// menu, the stall of each menu entry, memory in the menu after the first and
// the last, the peak, then the window closed as its close box would.
int measureQuizzes(const Launch& launch, int quizzes, int windowW, int windowH);
// A program's resident memory once its first frame is up, then its close.
int measureClose(const Launch& launch);

}  // namespace ms::bench
