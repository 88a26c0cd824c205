/*
 * Joins the frame clock's spans with the scene lines of the trace to tell which screen each slow
 * frame belonged to. Each scene line is matched by its time to a frame, giving a list of openings
 * that splits the frame sequence into stretches, one per scene. The report covers the frames from
 * the menu's first to the last score screen's first, and both the worst frame and the long ones
 * are named by looking up the opening they fall under.
 */
#include "quiz_frames.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "session_kit.hpp"

namespace ms::bench {
namespace {

constexpr double kLongFrameMs = 8.0;

// A scene as the frames saw it: the index of its first frame.
struct Opening {
  std::size_t frame = 0;
  std::string name;
};

std::vector<Opening> openings(const std::vector<FrameSpan>& frames,
                              const std::vector<Child::SceneLine>& scenes) {
  std::vector<Opening> out;
  for (const Child::SceneLine& s : scenes) {
    // A scene for which frameAt() finds no frame is left out, so its frames count towards the
    // scene before it.
    if (const FrameSpan* f = frameAt(frames, s.at)) {
      out.push_back({static_cast<std::size_t>(f - frames.data()), field(s.line, "name")});
    }
  }
  return out;
}

// "the first frame of Score (quiz 3)", "frame 12 of Play1 (quiz 3)" or
// "the first frame of MainMenu (at launch)".
std::string describe(std::size_t frame, const std::vector<Opening>& opened) {
  // Takes the last opening at or before the frame, which relies on the openings being in frame
  // order, and numbers the quiz by the Play1 openings passed. With MainMenu at 0, Play1 at 100 and
  // Score at 700, frame 111 is "frame 12 of Play1 (quiz 1)".
  const Opening* scene = nullptr;
  int quiz = 0;
  for (const Opening& o : opened) {
    if (o.frame > frame) break;
    scene = &o;
    if (o.name == "Play1") ++quiz;
  }
  if (!scene) return "before the first scene";
  const std::string n = std::to_string(quiz);
  const std::string where = scene->name + (quiz == 0                   ? " (at launch)"
                                           : scene->name == "MainMenu" ? " (after quiz " + n + ")"
                                                                       : " (quiz " + n + ")");
  if (scene->frame == frame) return "the first frame of " + where;
  return "frame " + std::to_string(frame - scene->frame + 1) + " of " + where;
}

// The frames over kLongFrameMs by kind: "first frame of Score 12, later
// frame of Play1 3", the commonest first.
std::string longFramesByKind(const std::vector<FrameSpan>& frames, std::size_t from, std::size_t to,
                             const std::vector<Opening>& opened) {
  std::map<std::string, int> counts;
  // Walks the openings alongside the frames in a single pass. The list must not be empty, as
  // std::next() is applied to its first element; the caller returns early when no score screen was
  // found.
  auto scene = opened.begin();
  for (std::size_t i = from; i <= to; ++i) {
    while (std::next(scene) != opened.end() && std::next(scene)->frame <= i) ++scene;
    // Frames before the first opening have no scene to be named after, so they are skipped here
    // though the caller's total includes them.
    if (frames[i].ms() <= kLongFrameMs || scene == opened.end() || scene->frame > i) continue;
    ++counts[(scene->frame == i ? "first frame of " : "later frame of ") + scene->name];
  }
  std::vector<std::pair<int, std::string>> sorted;
  for (const auto& [kind, n] : counts) sorted.emplace_back(n, kind);
  // Sorting in reverse puts the highest count first; equal counts come out in reverse order of
  // name.
  std::sort(sorted.rbegin(), sorted.rend());
  std::string out;
  for (const auto& [n, kind] : sorted)
    out += (out.empty() ? "" : ", ") + kind + " " + std::to_string(n);
  return out.empty() ? "none" : out;
}

// Nearest rank, without interpolation: for 30 values, q = 0.5 picks index 15 and q = 0.99 picks
// index 29, the largest. The vector is a copy, so the caller's order survives the sort.
double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

}  // namespace

void printQuizFrames(const std::vector<FrameSpan>& frames,
                     const std::vector<Child::SceneLine>& scenes, std::uint64_t menuAt) {
  const FrameSpan* menu = frameAt(frames, menuAt);
  if (!menu) return;
  const std::vector<Opening> opened = openings(frames, scenes);
  std::vector<double> scoreMs;
  std::size_t last = 0;
  for (const Opening& o : opened) {
    // Score screens from before the menu frame are outside the session; the last one kept sets
    // where the session ends.
    if (o.name != "Score" || frames[o.frame].start < menu->start) continue;
    scoreMs.push_back(frames[o.frame].ms());
    last = o.frame;
  }
  const auto first = static_cast<std::size_t>(menu - frames.data());
  if (scoreMs.empty() || last < first) return;
  std::size_t worst = first;
  int longFrames = 0;
  for (std::size_t i = first; i <= last; ++i) {
    // The strict comparison keeps the earliest frame when several tie for the worst.
    if (frames[i].ms() > frames[worst].ms()) worst = i;
    if (frames[i].ms() > kLongFrameMs) ++longFrames;
  }
  std::printf("score_frames=%zu\nscore_frame_p50_ms=%.3f\nscore_frame_p99_ms=%.3f\n",
              scoreMs.size(), percentile(scoreMs, 0.5), percentile(scoreMs, 0.99));
  std::printf("session_frames=%zu\nsession_frames_over_8ms=%d\n", last - first + 1, longFrames);
  std::printf("worst_frame_ms=%.3f\nworst_frame_what=%s\n", frames[worst].ms(),
              describe(worst, opened).c_str());
  std::printf("long_frames_by_kind=%s\n", longFramesByKind(frames, first, last, opened).c_str());
  const auto slowScores =
      std::count_if(scoreMs.begin(), scoreMs.end(), [](double ms) { return ms >= 2.0; });
  std::printf("score_frames_2ms_or_more=%td\n", slowScores);
}

}  // namespace ms::bench
