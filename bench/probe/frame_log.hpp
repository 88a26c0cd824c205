#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace ms::bench {

// One frame as the preloaded frame clock saw it (libms-frame-clock.so):
// from the first event poll of a loop turn to the return of its present,
// in CLOCK_MONOTONIC nanoseconds.
struct FrameSpan {
  std::uint64_t start = 0, end = 0;
  double ms() const { return static_cast<double>(end - start) / 1e6; }
};

// Every frame of a frame clock's log, in the order they were drawn.
std::vector<FrameSpan> readFrameLog(const std::filesystem::path& log);

// The frame that was being drawn at `at`, or the last one begun before it:
// the frame a trace line read at `at` was written in. Null when none was.
const FrameSpan* frameAt(const std::vector<FrameSpan>& frames, std::uint64_t at);

}  // namespace ms::bench
