#pragma once
#include <cstdint>

namespace ms::sdl {

// A number no other cached texture has had: what a texture shows, for
// comparing two frames (an address can be reused by a new texture).
inline std::uint64_t newContentSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

// When an entry of a drawing cache may go. Idle screens draw no frames, so
// age is counted in wall time, not in frames: an entry goes once it is not
// part of the last drawn frame and has not been drawn for a few seconds.
// What the last frame drew always stays, so a still screen keeps its pieces
// and redraws without rendering them again.
class CacheClock {
 public:
  struct Stamp {
    unsigned long frame = 0;
    double at = 0;
  };
  static constexpr double kKeepSeconds = 3.0;

  // A drawn frame starts at `now` (seconds on any steady clock).
  void beginFrame(double now) {
    ++frame_;
    now_ = now;
  }
  Stamp stamp() const { return {frame_, now_}; }
  bool inLastFrame(const Stamp& s) const { return s.frame == frame_; }
  bool stale(const Stamp& s, double now) const {
    return !inLastFrame(s) && now - s.at > kKeepSeconds;
  }

 private:
  unsigned long frame_ = 0;
  double now_ = 0;
};

}  // namespace ms::sdl
