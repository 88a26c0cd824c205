// A click made while a frame is stalled reaches the game only at the next
// frame; the real window must still know when it was made, so a screen's
// settle time holds however slow the machine.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "window_run.hpp"

namespace ms::sdl::e2e {
namespace {

// Long enough that xdotool's click lands inside it even on a loaded machine.
constexpr float kSettle = 2.0f;

TEST(SdlPressTimeTest, AClickDuringAStalledFrameCountsFromWhenItWasMade) {
  WindowRun w;
  int presses = 0, loads = 0;
  double stalledFrom = 0, clickedBy = 0;
  ASSERT_TRUE(w.open(testOptions(), [&](engine::Engine& e) {
    e.setPressRules({kSettle, true, true});
    engine::GameObject& target = e.createObject("Target");
    target.rect = {0, 0, 1080, 1920};
    target.addButton().onClick([&] { ++presses; });
    if (++loads == 1) {
      addScript(e, {{10, [](engine::Engine& en) { ASSERT_TRUE(en.loadScene("Test")); }}});
      return;
    }
    // The screen again, shown anew: clicked at once, then a frame stalls
    // past the settle time before the click is read.
    addScript(e, {{2,
                   [&](engine::Engine& en) {
                     stalledFrom = en.eventNow();
                     clickAt(300, 400);
                     clickedBy = en.eventNow();
                     std::this_thread::sleep_for(std::chrono::duration<float>(kSettle + 0.5f));
                   }},
                  {4, [&](auto&) { EXPECT_EQ(presses, 0) << "the stalled click pressed"; }},
                  // Settled: this one counts (elsewhere: xdotool waits for the
                  // pointer to move).
                  {6, [](auto&) { clickAt(500, 600); }},
                  {12, [](engine::Engine& en) { en.quit(); }}});
  })) << w.error;
  EXPECT_EQ(w.run(), 0);
  ASSERT_LT(clickedBy - stalledFrom, kSettle) << "xdotool was too slow to click inside the settle";
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace ms::sdl::e2e
