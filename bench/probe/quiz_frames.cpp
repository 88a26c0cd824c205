#include "quiz_frames.hpp"

#include <algorithm>
#include <cstdio>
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
    if (const FrameSpan* f = frameAt(frames, s.at)) {
      out.push_back({static_cast<std::size_t>(f - frames.data()), field(s.line, "name")});
    }
  }
  return out;
}

// "the first frame of Score (quiz 3)" or "frame 12 of Play1 (quiz 3)".
std::string describe(std::size_t frame, const std::vector<Opening>& opened) {
  const Opening* scene = nullptr;
  int quiz = 0;
  for (const Opening& o : opened) {
    if (o.frame > frame) break;
    scene = &o;
    if (o.name == "Play1") ++quiz;
  }
  if (!scene) return "before the first scene";
  const std::string where = scene->name + (quiz > 0 ? " (quiz " + std::to_string(quiz) + ")" : "");
  if (scene->frame == frame) return "the first frame of " + where;
  return "frame " + std::to_string(frame - scene->frame + 1) + " of " + where;
}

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
    if (o.name != "Score" || frames[o.frame].start < menu->start) continue;
    scoreMs.push_back(frames[o.frame].ms());
    last = o.frame;
  }
  const auto first = static_cast<std::size_t>(menu - frames.data());
  if (scoreMs.empty() || last < first) return;
  std::size_t worst = first;
  int longFrames = 0;
  for (std::size_t i = first; i <= last; ++i) {
    if (frames[i].ms() > frames[worst].ms()) worst = i;
    if (frames[i].ms() > kLongFrameMs) ++longFrames;
  }
  std::printf("score_frames=%zu\nscore_frame_p50_ms=%.3f\nscore_frame_p99_ms=%.3f\n",
              scoreMs.size(), percentile(scoreMs, 0.5), percentile(scoreMs, 0.99));
  std::printf("session_frames=%zu\nsession_frames_over_8ms=%d\n", last - first + 1, longFrames);
  std::printf("worst_frame_ms=%.3f\nworst_frame_what=%s\n", frames[worst].ms(),
              describe(worst, opened).c_str());
}

}  // namespace ms::bench
