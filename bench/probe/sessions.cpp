/*
 * Each measurement starts the program as a child, follows its trace to the state of interest, and
 * takes its readings from outside. While a timed stretch runs, the trace is drained so that the
 * child does not block on its output. Figures are printed only after the child has ended with
 * status 0, so a crashed run yields an error and no numbers.
 */
#include "sessions.hpp"

#include <algorithm>
#include <cstdio>

#include "frame_log.hpp"
#include "game_input.hpp"
#include "proc_stats.hpp"
#include "session_kit.hpp"

namespace ms::bench {
namespace {

// Reports the failure itself, so callers need only return 1.
bool waitForFrame(Child& child) {
  if (child.waitForLine("\"event\":\"frame\"", kPatience)) return true;
  fail("no frame was presented");
  return false;
}

struct Percentiles {
  std::size_t count = 0;
  double p50 = 0, p99 = 0, max = 0;
};

// The frame clock's frames that started and ended between `from` and `to`.
Percentiles frameTimes(const std::filesystem::path& log, std::uint64_t from, std::uint64_t to) {
  std::vector<double> ms;
  for (const FrameSpan& f : readFrameLog(log)) {
    // A frame that straddles either edge is dropped whole, so warm-up and shutdown frames do not
    // leak into the percentiles.
    if (f.start >= from && f.end <= to) ms.push_back(f.ms());
  }
  Percentiles p;
  p.count = ms.size();
  if (ms.empty()) return p;
  std::sort(ms.begin(), ms.end());
  // Nearest rank on the sorted times: with 101 frames, p50 is index 50 and p99 is index 99.
  const auto at = [&](double q) {
    return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1) + 0.5)];
  };
  p.p50 = at(0.5);
  p.p99 = at(0.99);
  p.max = ms.back();
  return p;
}

}  // namespace

int measureFirstFrame(const Launch& launch) {
  Child child;
  if (!start(child, launch) || !waitForFrame(child)) return 1;
  // Taken before waiting for the exit, so the program's shutdown is not part of the figure.
  const double ms = seconds(child.startNs(), monotonicNs()) * 1e3;
  if (const int status = child.wait(kPatience); status != 0) {
    return fail("the program ended with status " + std::to_string(status));
  }
  std::printf("first_frame_ms=%.2f\n", ms);
  return 0;
}

int measurePeak(const Launch& launch) {
  Child child;
  if (!start(child, launch)) return 1;
  if (const int status = child.wait(kPatience); status != 0) {
    return fail("the program ended with status " + std::to_string(status));
  }
  std::printf("peak_kb=%ld\n", child.maxRssKb());
  return 0;
}

int measureIdle(const Launch& launch, double secs) {
  Child child;
  if (!start(child, launch) || !waitForFrame(child)) return 1;
  drainFor(child, kSettle);
  // Both pairs of readings must come before stop(), because cpuNs() gives 0 once the process is
  // gone. Using 500,000,000 ns over 10 s prints as 0.05000.
  const std::uint64_t cpu0 = cpuNs(child.pid()), t0 = monotonicNs();
  drainFor(child, secs);
  const std::uint64_t cpu1 = cpuNs(child.pid()), t1 = monotonicNs();
  if (child.stop() != 0) return fail("the program did not end cleanly");
  std::printf("cpu_share=%.5f\n", share(cpu1 - cpu0, seconds(t0, t1)));
  return 0;
}

int measureFrames(const Launch& launch, double secs, bool driveToQuiz, int windowW, int windowH,
                  const std::filesystem::path& frameLog) {
  Child child;
  if (!start(child, launch)) return 1;
  if (driveToQuiz) {
    if (!waitForScene(child, "MainMenu")) return 1;
    drainFor(child, kSettle);
    if (!GameInput(windowW, windowH).clickMenuObject("play1_plus")) {
      return fail("cannot click Play (xdotool)");
    }
    if (!waitForScene(child, "Play1")) return 1;
  } else if (!waitForFrame(child)) {
    return 1;
  }
  // Lets the frames that open the scene pass before the timed stretch begins.
  drainFor(child, 0.3);
  const std::uint64_t from = monotonicNs(), cpu0 = cpuNs(child.pid());
  drainFor(child, secs);
  const std::uint64_t to = monotonicNs(), cpu1 = cpuNs(child.pid());
  // The frame clock writes its log when the program exits, so the child must have ended before
  // frameTimes() reads it.
  if (child.stop() != 0) return fail("the program did not end cleanly");
  std::printf("cpu_share=%.5f\n", share(cpu1 - cpu0, seconds(from, to)));
  const Percentiles p = frameTimes(frameLog, from, to);
  // Zero frames would otherwise print as perfect times of 0 ms; cpu_share is already out by then,
  // but the status still marks the run as failed.
  if (p.count == 0) return fail("no frames recorded (is the frame clock preloaded?)");
  std::printf("frames=%zu\nframe_p50_ms=%.3f\nframe_p99_ms=%.3f\nframe_max_ms=%.3f\n", p.count,
              p.p50, p.p99, p.max);
  return 0;
}

}  // namespace ms::bench
