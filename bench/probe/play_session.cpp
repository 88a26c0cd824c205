// The game played through one quiz by a probe that only looks at its trace:
// the main menu left alone, then every question answered at once, so the
// quiz is mostly its feedback pauses, then the score screen.
#include <cstdio>

#include "game_input.hpp"
#include "proc_stats.hpp"
#include "quiz_driver.hpp"
#include "session_kit.hpp"
#include "sessions.hpp"

namespace ms::bench {

constexpr double kQuizPatience = 200.0;  // ten questions that all time out take 110 s

bool playQuiz(Child& child, const GameInput& input, PauseTotals& totals) {
  const std::uint64_t deadline = monotonicNs() + static_cast<std::uint64_t>(kQuizPatience * 1e9);
  bool questionOpen = true;  // the scene opens on its first question
  std::uint64_t pauseCpu = 0, pauseStart = 0;
  while (monotonicNs() < deadline) {
    const auto line = child.readLine(kPatience);
    if (!line) break;
    if (isScene(*line, "Score")) return true;
    if (isFrameLine(*line) && questionOpen) {
      questionOpen = false;
      input.key("1");
    } else if (field(*line, "event") == "timescale" && field(*line, "value") == "0") {
      pauseCpu = cpuNs(child.pid());
      pauseStart = monotonicNs();
    } else if (field(*line, "event") == "timescale" && field(*line, "value") == "1" &&
               pauseStart != 0) {
      totals.cpu += cpuNs(child.pid()) - pauseCpu;
      totals.wallSeconds += seconds(pauseStart, monotonicNs());
      ++totals.pauses;
      pauseStart = 0;
      questionOpen = true;
    }
  }
  fail("the quiz never reached the score screen");
  return false;
}

int measurePlay(const Launch& launch, double secs, int windowW, int windowH,
                const std::filesystem::path& dataDir) {
  FolderWatch watch(dataDir);
  if (!watch.ok()) return fail("cannot watch the settings folder " + dataDir.string());
  Child child;
  if (!start(child, launch) || !waitForScene(child, "MainMenu")) return 1;
  drainFor(child, kSettle);
  const FolderWatch::Counts firstSaves = watch.take();
  const std::uint64_t cpu0 = cpuNs(child.pid()), t0 = monotonicNs();
  drainFor(child, secs);
  const std::uint64_t cpu1 = cpuNs(child.pid()), t1 = monotonicNs();
  const FolderWatch::Counts idle = watch.take();

  const GameInput input(windowW, windowH);
  if (!input.clickMenuObject("play1_plus")) return fail("cannot click Play (xdotool)");
  if (!waitForScene(child, "Play1")) return 1;
  PauseTotals pauses;
  if (!playQuiz(child, input, pauses)) return 1;
  const long peakKb = vmHwmKb(child.pid());
  if (child.stop() != 0) return fail("the game did not end cleanly");

  std::printf("menu_cpu_share=%.5f\n", share(cpu1 - cpu0, seconds(t0, t1)));
  std::printf("menu_first_saves=%ld\n", firstSaves.replaced);
  std::printf("menu_idle_writes=%ld\nmenu_idle_saves=%ld\n", idle.modified, idle.replaced);
  std::printf("pauses=%d\npause_seconds=%.2f\n", pauses.pauses, pauses.wallSeconds);
  std::printf("pause_cpu_share=%.5f\n", share(pauses.cpu, pauses.wallSeconds));
  std::printf("quiz_peak_kb=%ld\n", peakKb);
  return 0;
}

}  // namespace ms::bench
