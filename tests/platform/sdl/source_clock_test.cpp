#include "platform/sdl/window/source_clock.hpp"

#include <gtest/gtest.h>

namespace ms::sdl {
namespace {

// The X server's clock runs 1000 ms behind ours; events arrive on time while
// the game waits for them and late when a frame stalls.
TEST(SourceClockTest, PlacesALateEventWhenItHappenedNeverAfterItArrived) {
  struct Event {
    double stamp, arrived, happened;
  };
  const Event events[] = {
      {0, 1001, 1001},           // the first: nothing better than its arrival
      {100, 1600, 1101.6},       // a stalled frame: the 1001 ms seen before
      {200, 1200, 1200},         // on time: the offset is exact from here
      {300, 2300, 1301.1},       // stalled a whole second
      {100200, 101250, 101250},  // 100 s on, the source has fallen 50 ms behind
      {100300, 101900, 101350.65},
  };
  SourceClock clock;
  for (const Event& e : events) {
    SCOPED_TRACE(e.stamp);
    EXPECT_NEAR(clock.place(e.stamp, e.arrived), e.happened, 0.01);
  }
}

}  // namespace
}  // namespace ms::sdl
