/*
 * Reads a frame clock's log into spans and finds, by binary search, the last span begun at or
 * before a given time.
 */
#include "frame_log.hpp"

#include <algorithm>
#include <fstream>

namespace ms::bench {

std::vector<FrameSpan> readFrameLog(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::vector<FrameSpan> frames;
  unsigned long long start = 0, end = 0;
  while (in >> start >> end) {
    if (end > start) frames.push_back({start, end});
  }
  return frames;
}

const FrameSpan* frameAt(const std::vector<FrameSpan>& frames, std::uint64_t at) {
  // Needs frames sorted by start: with starts 10 and 20, a time of 20 gives the second and 9 gives
  // null.
  const auto after =
      std::upper_bound(frames.begin(), frames.end(), at,
                       [](std::uint64_t t, const FrameSpan& f) { return t < f.start; });
  return after == frames.begin() ? nullptr : &*std::prev(after);
}

}  // namespace ms::bench
