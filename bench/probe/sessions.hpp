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

struct QuizzesOptions {
  int quizzes = 30;
  int windowW = 540, windowH = 960;
  std::filesystem::path frameLog;  // the frame clock's, when it is preloaded
};
// Whole quizzes from the main menu and back: launch to the usable menu, the
// stall of each menu entry, memory in the menu after the 1st, 10th and last,
// the peak, the bytes written per quiz, then the window closed as its close
// box would. With the frame clock: the score screens' first frames and the
// slowest frame from the menu's first to the last score screen.
int measureQuizzes(const Launch& launch, const QuizzesOptions& options);
// A program's resident memory (and its peak) once its first frame is up,
// then its close.
int measureClose(const Launch& launch);
// The floor of the disk figure: the bytes one small fsync'd SQLite
// transaction writes (WAL, synchronous FULL, as the progress book commits),
// in a fresh database in `folder`.
int measureWriteFloor(const std::filesystem::path& folder);

}  // namespace ms::bench
