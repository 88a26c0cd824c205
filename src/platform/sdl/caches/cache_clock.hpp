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
// and redraws without rendering them again. So does what the home screen's
// last frame drew, however long another screen is shown: the player keeps
// coming back to it, and its pieces are then on hand for its first frame.
class CacheClock {
 public:
  struct Stamp {
    unsigned long frame = 0;
    double at = 0;
    unsigned long homeFrame = 0;  // the last home-screen frame it was drawn in; 0: none
  };
  static constexpr double kKeepSeconds = 3.0;

  // A drawn frame starts at `now` (seconds on any steady clock); `home`:
  // it shows the home screen.
  void beginFrame(double now, bool home = false) {
    ++frame_;
    now_ = now;
    if (home) homeFrame_ = frame_;
  }
  // Marks an entry drawn in the frame being drawn.
  void touch(Stamp& s) const {
    s.frame = frame_;
    s.at = now_;
    if (homeFrame_ == frame_) s.homeFrame = frame_;
  }
  bool inLastFrame(const Stamp& s) const { return s.frame == frame_; }
  bool inLastHomeFrame(const Stamp& s) const {
    return homeFrame_ != 0 && s.homeFrame == homeFrame_;
  }
  bool stale(const Stamp& s, double now) const {
    return !inLastFrame(s) && !inLastHomeFrame(s) && now - s.at > kKeepSeconds;
  }

 private:
  unsigned long frame_ = 0;
  unsigned long homeFrame_ = 0;
  double now_ = 0;
};

}  // namespace ms::sdl
