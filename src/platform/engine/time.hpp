#pragma once

namespace ms::engine {

// Frame time. The game reads only the scaled delta and the scale; real-time
// waits use the real clock, which the back end advances.
class Time {
 public:
  float delta() const { return delta_; }          // scaled, 0 while the scale is 0
  float realDelta() const { return realDelta_; }  // unscaled
  double realNow() const { return realNow_; }     // seconds since the engine started
  float scale() const { return scale_; }
  long frameCount() const { return frame_; }

 private:
  friend class Engine;
  float delta_ = 0.0f;
  float realDelta_ = 0.0f;
  double realNow_ = 0.0;
  float scale_ = 1.0f;
  long frame_ = 0;
};

}  // namespace ms::engine
