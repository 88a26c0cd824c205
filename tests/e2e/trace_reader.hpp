#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ms::e2e {

// One line of the game's --trace file: what the player saw change, and when
// this reader first saw the line (for checks of real-time pauses).
struct TraceEvent {
  long frame = 0;
  std::string event;   // scene, text, shown, hidden, press, sound, timescale, log, frame, quit
  std::string name;    // scene
  std::string object;  // text, shown, hidden, press, sound
  std::string text;    // text, log
  std::string action;  // sound
  double value = 0;    // timescale; the build index for a scene
  std::chrono::steady_clock::time_point seenAt;
};

// Parses one JSON Lines record as the game writes it; false for anything else.
bool parseTraceLine(std::string_view line, TraceEvent& out);

// Follows a trace file while the game writes it: each poll adds the lines
// completed since the last one.
class TraceReader {
 public:
  explicit TraceReader(std::filesystem::path file) : file_(std::move(file)) {}
  void poll();
  const std::vector<TraceEvent>& events() const { return events_; }
  std::size_t malformedLines() const { return malformed_; }

 private:
  std::filesystem::path file_;
  std::streamoff offset_ = 0;
  std::vector<TraceEvent> events_;
  std::size_t malformed_ = 0;
};

}  // namespace ms::e2e

namespace ms::e2e {

// Wall-clock seconds from a moment to an event, as this reader saw it. The
// reader may see an event late, never early: measure from a moment taken
// before the cause (a click sent, the game started) for a sound lower bound.
inline double secondsSince(std::chrono::steady_clock::time_point from, const TraceEvent& to) {
  return std::chrono::duration<double>(to.seenAt - from).count();
}

}  // namespace ms::e2e
