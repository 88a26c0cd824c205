#pragma once

namespace ms::engine {

// Frame time. The game reads only the scaled delta and the scale; real-time
// waits use the real clock, which the back end advances by the time that
// really passed. Only game time is capped per frame (see
// Engine::setLongestGameStep), so a stall does not eat a child's countdown
// while a one-second wait still lasts one real second.
class Time {
 public:
  float delta() const { return delta_; }          // scaled, 0 while the scale is 0
  float realDelta() const { return realDelta_; }  // unscaled and uncapped
  double realNow() const { return realNow_; }     // seconds since the engine started
  float scale() const { return scale_; }
  long frameCount() const { return frame_; }

 private:
  friend class Engine;
  float delta_ = 0.0f;
  float realDelta_ = 0.0f;
  double realNow_ = 0.0;
  float scale_ = 1.0f;
  float longestGameStep_ = 0.0f;  // 0: game time is not capped
  long frame_ = 0;
};

}  // namespace ms::engine
