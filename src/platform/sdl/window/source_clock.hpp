#pragma once
#include <algorithm>

namespace ms::sdl {

// Places the stamps of another steady clock (the X server's, in ms) on the
// event clock (ms). No event is taken before it happened, so the smallest gap
// seen between a stamp and its arrival is the best guess at the offset of the
// two clocks: events taken while the game waits for them arrive within a
// millisecond and keep the guess close. The guess may creep up by a little
// each second, so two clocks that run at slightly different rates cannot
// drift it ever further off.
class SourceClock {
 public:
  // Faster than any two real clocks part: 1 ms a second.
  static constexpr double kCreep = 1e-3;

  // An event stamped `stamp` on the source's clock arrived at `arrived` on
  // the event clock: when it happened on the event clock, never later than
  // it arrived.
  double place(double stamp, double arrived) {
    const double gap = arrived - stamp;
    if (!known_ || gap < offset(arrived)) {
      known_ = true;
      offset_ = gap;
      setAt_ = arrived;
    }
    return std::min(stamp + offset(arrived), arrived);
  }

 private:
  double offset(double now) const { return offset_ + kCreep * std::max(now - setAt_, 0.0); }

  bool known_ = false;
  double offset_ = 0.0;
  double setAt_ = 0.0;
};

}  // namespace ms::sdl
