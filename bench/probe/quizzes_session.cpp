// The game played as a child would over many quizzes, measured from outside:
// launch to a usable menu, the stall each time the menu opens, resident
// memory in the menu after the 1st, the 10th and the last quiz, the peak,
// the bytes written per quiz, and how fast the window goes when it is
// closed; with the frame clock, the score screens' frames and the slowest
// frame. Also the floor's close.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frame_log.hpp"
#include "proc_stats.hpp"
#include "quiz_driver.hpp"
#include "quiz_frames.hpp"
#include "session_kit.hpp"
#include "sessions.hpp"
#include "window_watch.hpp"

namespace ms::bench {
namespace {

// Long enough for the caches' keep time (3 s) and a trim to pass.
constexpr double kMenuSettle = 4.0;

struct MenuEntry {
  std::uint64_t sceneAt = 0, frameAt = 0;
  double stallMs() const { return seconds(sceneAt, frameAt) * 1e3; }
};

// Waits for the main menu to open and for its first drawn frame.
bool awaitMenu(Child& child, MenuEntry& entry) {
  if (!waitForScene(child, "MainMenu")) return false;
  entry.sceneAt = monotonicNs();
  if (!child.waitForLine("\"event\":\"frame\"", kPatience)) return fail("the menu was never drawn");
  entry.frameAt = monotonicNs();
  return true;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct CloseTimes {
  double windowMs = 0, processMs = 0;
};

// Closes the window as its close box would and times it leaving the screen
// and the process ending.
bool closeWindow(Child& child, CloseTimes& out) {
  WindowWatch watch;
  if (!watch.find(child.pid(), 5.0)) return fail("cannot find the program's window");
  const std::uint64_t asked = watch.requestClose();
  const std::uint64_t gone = watch.waitGone(10.0);
  if (child.wait(10.0) != 0) return fail("the program did not end cleanly after closing");
  const std::uint64_t ended = monotonicNs();
  if (gone == 0) return fail("the window never left the screen");
  out.windowMs = seconds(asked, gone) * 1e3;
  out.processMs = seconds(asked, ended) * 1e3;
  return true;
}

}  // namespace

// Resident memory in the menu once it has settled, after these quizzes.
bool memoryReadAfter(int quiz, int quizzes) {
  return quiz == 1 || quiz == 10 || quiz == quizzes;
}

int measureQuizzes(const Launch& launch, const QuizzesOptions& options) {
  Child child;
  if (!start(child, launch)) return 1;
  MenuEntry first;
  if (!awaitMenu(child, first)) return 1;
  const double launchMs = seconds(child.startNs(), first.frameAt) * 1e3;
  drainFor(child, kSettle);
  const long long writtenBefore = writeBytes(child.pid());
  const GameInput input(options.windowW, options.windowH);
  std::vector<double> stalls;
  for (int q = 1; q <= options.quizzes; ++q) {
    if (!input.clickMenuObject("play1_plus")) return fail("cannot click Play (xdotool)");
    if (!waitForScene(child, "Play1")) return 1;
    PauseTotals unused;
    if (!playQuiz(child, input, unused)) return 1;
    drainFor(child, 0.3);
    // Read while xdotool still runs: the menu's scene line must be read when
    // it comes, or its build and first frame would hide behind xdotool's exit.
    const int escape = input.startKey("Escape");
    if (escape < 0) return fail("cannot press Escape (xdotool)");
    MenuEntry entry;
    const bool back = awaitMenu(child, entry);
    if (!GameInput::finishKey(escape)) return fail("cannot press Escape (xdotool)");
    if (!back) return 1;
    stalls.push_back(entry.stallMs());
    const bool readMemory = memoryReadAfter(q, options.quizzes);
    drainFor(child, readMemory ? kMenuSettle : 0.3);
    if (readMemory) std::printf("rss_after_%d_kb=%ld\n", q, vmRssKb(child.pid()));
  }
  const long long written = writeBytes(child.pid()) - writtenBefore;
  const long hwm = vmHwmKb(child.pid());
  CloseTimes close;
  if (!closeWindow(child, close)) return 1;
  std::printf("launch_to_menu_ms=%.1f\n", launchMs);
  std::printf("menu_stall_launch_ms=%.2f\n", first.stallMs());
  std::printf("menu_stall_median_ms=%.2f\nmenu_stall_max_ms=%.2f\n", median(stalls),
              stalls.empty() ? 0.0 : *std::max_element(stalls.begin(), stalls.end()));
  std::printf("quizzes=%d\nhwm_kb=%ld\n", options.quizzes, hwm);
  std::printf("written_bytes_per_quiz=%.0f\n",
              static_cast<double>(written) / static_cast<double>(options.quizzes));
  std::printf("close_window_ms=%.2f\nclose_process_ms=%.2f\n", close.windowMs, close.processMs);
  if (!options.frameLog.empty()) {
    printQuizFrames(readFrameLog(options.frameLog), child.sceneLines(), first.frameAt);
  }
  return 0;
}

int measureClose(const Launch& launch) {
  Child child;
  if (!start(child, launch)) return 1;
  if (!child.waitForLine("\"event\":\"frame\"", kPatience)) return fail("no frame was presented");
  drainFor(child, kSettle);
  const long rss = vmRssKb(child.pid()), hwm = vmHwmKb(child.pid());
  CloseTimes close;
  if (!closeWindow(child, close)) return 1;
  std::printf("rss_kb=%ld\nhwm_kb=%ld\n", rss, hwm);
  std::printf("close_window_ms=%.2f\nclose_process_ms=%.2f\n", close.windowMs, close.processMs);
  return 0;
}

}  // namespace ms::bench
