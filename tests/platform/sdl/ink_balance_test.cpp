// Where the quiz screen's ink really falls, drawn by the game's own drawer at
// full canvas size: the sum stands in the middle (its trailing space draws
// nothing and must not push it aside), and the right and wrong counters sit
// evenly about the middle.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "offscreen_drawing.hpp"
#include "platform/engine/random.hpp"
#include "platform/settings/memory_store.hpp"
#include "scenes/game_scenes.hpp"

namespace ms::sdl {
namespace {

struct InkSpan {
  int left = -1, right = -1;
  int centre2() const { return left + right; }  // twice the middle, to keep it whole
};

bool differs(std::uint32_t a, std::uint32_t b) {
  int diff = 0;
  for (int shift : {0, 8, 16})
    diff += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
  return diff > 60;
}

// The columns within [x0, x1) of rows [y0, y1) that hold any ink.
InkSpan inkIn(const Drawing& d, int x0, int x1, int y0, int y1, std::uint32_t paper) {
  InkSpan span;
  for (int x = x0; x < x1; ++x) {
    for (int y = y0; y < y1; ++y) {
      if (!differs(d.pixel(x, y), paper)) continue;
      if (span.left < 0) span.left = x;
      span.right = x;
      break;
    }
  }
  return span;
}

TEST(InkBalance, TheSumAndTheCountersSitEvenlyAboutTheMiddle) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  {
    settings::MemoryStore store;
    engine::SeededRandom random(7);
    headless::Harness game(gameScenes(), store, random);
    Drawing d(1080, 1920);
    ASSERT_TRUE(d.drawer) << SDL_GetError();
    for (int frame = 0; frame < 600 && !game.shown("1"); ++frame) {
      game.press("play1_plus");
      game.step();
    }
    ASSERT_TRUE(game.shown("1")) << "no quiz";
    game.step();
    const std::string prompt = game.text("operations");
    ASSERT_EQ(prompt.back(), ' ') << "the prompt keeps its trailing space";
    d.draw(game, 1.0, true);
    const std::uint32_t paper = d.pixel(2, 200);

    const InkSpan sum = inkIn(d, 0, 1080, 360, 590, paper);
    ASSERT_GE(sum.left, 0) << "no ink for \"" << prompt << "\"";
    EXPECT_NEAR(sum.centre2(), 1080, 8)
        << "\"" << prompt << "\" from " << sum.left << " to " << sum.right;

    const InkSpan right = inkIn(d, 0, 540, 205, 335, paper);
    const InkSpan wrong = inkIn(d, 540, 1080, 205, 335, paper);
    ASSERT_GE(right.left, 0);
    ASSERT_GE(wrong.left, 0);
    EXPECT_NEAR(right.left + wrong.right, 1080, 8)
        << "tick group " << right.left << "-" << right.right << ", cross group " << wrong.left
        << "-" << wrong.right;
    EXPECT_NEAR(right.right - right.left, wrong.right - wrong.left, 8) << "the same shape";
    EXPECT_NEAR(1080 - right.right, wrong.left, 8) << "the same room either side of the middle";
  }
  TTF_Quit();
}

}  // namespace
}  // namespace ms::sdl
