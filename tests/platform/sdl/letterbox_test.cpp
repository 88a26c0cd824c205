#include "platform/sdl/window/letterbox.hpp"

#include <gtest/gtest.h>

namespace ms::sdl {
namespace {

// An output size in pixels with the scale and the left and top bar it must give.
struct WindowCase {
  int w, h;
  float scale, offsetX, offsetY;
};

class LetterboxTest : public ::testing::TestWithParam<WindowCase> {};

// The smaller of the two ratios wins. For 1920 x 1080 that is 1080 / 1920 = 0.5625, which makes
// the canvas 607.5 wide and leaves 656.25 a side, expected as 656.
TEST_P(LetterboxTest, CanvasFitsWholeAndCentred) {
  const WindowCase c = GetParam();
  const Letterbox box = Letterbox::fit(c.w, c.h);
  EXPECT_FLOAT_EQ(box.scale, c.scale);
  EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
  EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
  EXPECT_LE(box.toOutputX(kCanvasWidth), static_cast<float>(c.w) + 0.01f);
  EXPECT_LE(box.toOutputY(kCanvasHeight), static_cast<float>(c.h) + 0.01f);
}

TEST_P(LetterboxTest, APressLandsWhereTheCanvasPointWasDrawn) {
  const WindowCase c = GetParam();
  const Letterbox box = Letterbox::fit(c.w, c.h);
  // Canvas points are drawn at toOutput; a press at the middle of that
  // output pixel must come back to the same canvas point (to within a pixel
  // of the canvas when the window is smaller than the canvas).
  for (const CanvasPoint p :
       {CanvasPoint{0, 0}, CanvasPoint{540, 960}, CanvasPoint{1079, 1919}, CanvasPoint{190, 650}}) {
    const float x = box.toOutputX(static_cast<float>(p.x) + 0.5f);
    const float y = box.toOutputY(static_cast<float>(p.y) + 0.5f);
    const auto back = box.toCanvas(x, y);
    // Stops here on an empty result, because the next lines dereference it.
    ASSERT_TRUE(back) << p.x << "," << p.y;
    EXPECT_NEAR(back->x, p.x, 1);
    EXPECT_NEAR(back->y, p.y, 1);
  }
}

TEST_P(LetterboxTest, PressesInTheBarsAndOutsideFindNothing) {
  const WindowCase c = GetParam();
  const Letterbox box = Letterbox::fit(c.w, c.h);
  // Without a side bar there is nothing to probe. At 800 x 960 the presses land at x 129 and 671,
  // one pixel off either edge of a canvas that spans 130 to 670.
  if (box.offsetX > 0) {
    EXPECT_FALSE(box.toCanvas(box.offsetX - 1, static_cast<float>(c.h) / 2));
    EXPECT_FALSE(box.toCanvas(box.toOutputX(kCanvasWidth) + 1, static_cast<float>(c.h) / 2));
  }
  if (box.offsetY > 0) {
    EXPECT_FALSE(box.toCanvas(static_cast<float>(c.w) / 2, box.offsetY - 1));
    EXPECT_FALSE(box.toCanvas(static_cast<float>(c.w) / 2, box.toOutputY(kCanvasHeight) + 1));
  }
  EXPECT_FALSE(box.toCanvas(-1, -1));
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         ::testing::Values(WindowCase{1080, 1920, 1.0f, 0, 0},
                                           WindowCase{540, 960, 0.5f, 0, 0},
                                           WindowCase{800, 960, 0.5f, 130, 0},   // side bars
                                           WindowCase{540, 1200, 0.5f, 0, 120},  // top, bottom
                                           WindowCase{2160, 3840, 2.0f, 0, 0},   // HiDPI pixels
                                           WindowCase{1920, 1080, 0.5625f, 656, 0}));

// Runs once with its own table, not once per window case. Each row gives the same place as a mouse
// point and as a finger fraction, and both must agree.
TEST(LetterboxTest, MousePointsAndFingersMapLikePixels) {
  struct Case {
    const char* what;
    int windowW, windowH, outputW, outputH;
    int pointX, pointY;      // window points
    float fingerX, fingerY;  // fractions of the window
    std::optional<CanvasPoint> canvas;
  };
  // Point 270 has its middle at 270.5, which at scale 0.5 is canvas 541; the finger's 0.5 gives
  // 540, within the tolerance of 1. In the side bar row, 0.075 of 800 is 60, short of the bar's
  // 130.
  const Case cases[] = {
      {"centre", 540, 960, 540, 960, 270, 480, 0.5f, 0.5f, CanvasPoint{541, 961}},
      // HiDPI: a point is two pixels wide; its middle is the second pixel.
      {"hidpi centre", 540, 960, 1080, 1920, 270, 480, 0.5f, 0.5f, CanvasPoint{541, 961}},
      {"hidpi corner", 540, 960, 1080, 1920, 0, 0, 0.0f, 0.0f, CanvasPoint{0, 0}},
      {"side bar", 800, 960, 800, 960, 60, 480, 0.075f, 0.5f, std::nullopt},
      {"top bar", 540, 1200, 540, 1200, 270, 60, 0.5f, 0.05f, std::nullopt},
      {"past the bottom bar", 540, 1200, 540, 1200, 270, 1190, 0.5f, 0.992f, std::nullopt},
  };
  for (const Case& c : cases) {
    const Letterbox box = Letterbox::fit(c.outputW, c.outputH);
    const auto byMouse = box.pointToCanvas(c.pointX, c.pointY, c.windowW, c.windowH);
    const auto byFinger = box.fingerToCanvas(c.fingerX, c.fingerY);
    ASSERT_EQ(byMouse.has_value(), c.canvas.has_value()) << c.what;
    ASSERT_EQ(byFinger.has_value(), c.canvas.has_value()) << c.what;
    if (!c.canvas) continue;
    EXPECT_NEAR(byMouse->x, c.canvas->x, 1) << c.what;
    EXPECT_NEAR(byMouse->y, c.canvas->y, 1) << c.what;
    EXPECT_NEAR(byFinger->x, c.canvas->x, 1) << c.what;
    EXPECT_NEAR(byFinger->y, c.canvas->y, 1) << c.what;
  }
  // A window of size zero gives no ratio of pixels to points, so the answer must be empty.
  EXPECT_FALSE(Letterbox::fit(540, 960).pointToCanvas(10, 10, 0, 0));  // a window not there yet
}

TEST(LetterboxTest, OffsetsAreWholePixels) {
  // This size leaves a fraction: the scale is 963 / 1920, the canvas about 541.69 wide, and half
  // the rest about 129.66. The cast drops any fraction, so the values match only when the offset
  // is already whole.
  const Letterbox box = Letterbox::fit(801, 963);
  EXPECT_EQ(box.offsetX, static_cast<float>(static_cast<int>(box.offsetX)));
  EXPECT_EQ(box.offsetY, static_cast<float>(static_cast<int>(box.offsetY)));
}

// A screen taller than 9:16 gets a taller canvas that it fills from side to
// side (no bands on a phone); 9:16 and wider screens fit as before, and a
// screen taller than the tallest canvas keeps bands for the rest.
TEST(LetterboxTest, ATallScreenGetsATallerCanvasFilledSideToSide) {
  struct Case {
    int w, h;
    int canvasHeight;
    float offsetY;
  };
  const Case cases[] = {
      {1082, 2403, 2398, 0},   // a 412 x 915 phone at 2.625 device pixels
      {430, 932, 2340, 0},     // 430 x 932
      {540, 960, 1920, 0},     // 9:16 as it was
      {1920, 1080, 1920, 0},   // landscape as it was
      {500, 1500, 2560, 157},  // past the tallest: bands for the rest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const Letterbox tall = Letterbox::fit(c.w, c.h, 2560);
    const Letterbox plain = Letterbox::fit(c.w, c.h);
    EXPECT_EQ(tall.canvasHeight, c.canvasHeight);
    EXPECT_FLOAT_EQ(tall.offsetY, c.offsetY);
    if (c.canvasHeight == 1920) {
      EXPECT_FLOAT_EQ(tall.scale, plain.scale);
      EXPECT_FLOAT_EQ(tall.offsetX, plain.offsetX);
      EXPECT_FLOAT_EQ(tall.offsetY, plain.offsetY);
      continue;
    }
    EXPECT_FLOAT_EQ(tall.scale, static_cast<float>(c.w) / kCanvasWidth);
    // The whole height takes presses, down to the canvas's last row.
    const auto last = tall.toCanvas(static_cast<float>(c.w) / 2,
                                    tall.toOutputY(static_cast<float>(c.canvasHeight) - 0.5f));
    ASSERT_TRUE(last);
    EXPECT_NEAR(last->y, c.canvasHeight - 1, 1);
    EXPECT_FALSE(tall.toCanvas(1, tall.toOutputY(static_cast<float>(c.canvasHeight)) + 1));
  }
}

}  // namespace
}  // namespace ms::sdl
