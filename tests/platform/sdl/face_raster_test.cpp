// Faces are rasterised a row at a time with the solid middle filled as one
// run; every pixel must still be what sampling it on its own gives.
#include "platform/sdl/caches/face_raster.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace ms::sdl {
namespace {

// One shape to rasterise. The insets are the room left and above the rect inside its texture, in
// pixels, and may be fractional, so an edge can fall part way through a pixel.
struct FaceCase {
  std::string name;
  FaceShape face;
  float insetX, insetY;
};

std::vector<FaceCase> faceCases() {
  const ui::Color fill = ui::rgb(0x3a7bd5);
  const ui::Color border = ui::rgb(0x1d2b3a);
  // These sizes press on the limits of the row fill: a radius of 60 on a face 30 high is past the
  // half of 15, and a border of 9 on one 12 high is past the half of 6, which leaves no middle to
  // fill.
  return {
      {"button with border", {{0, 0, 300, 90}, 24, fill, 4, border}, 0.8f, 0.8f},
      {"sub-pixel place", {{0, 0, 120.4f, 47.7f}, 12.5f, fill, 3, border}, 1.37f, 0.52f},
      {"no border", {{0, 0, 80, 40}, 10, fill, 0, border}, 0.8f, 0.8f},
      {"square corners", {{0, 0, 64, 32}, 0, fill, 2, border}, 0.8f, 0.8f},
      {"pill (radius past half)", {{0, 0, 100, 30}, 60, fill, 2, border}, 0.8f, 0.8f},
      {"border wider than half", {{0, 0, 20, 12}, 4, fill, 9, border}, 0.8f, 0.8f},
      {"clear fill, border only",
       {{0, 0, 50, 50}, 25, ui::Color{0, 0, 0, 0}, 3, border},
       0.8f,
       0.8f},
      {"half-transparent",
       {{0, 0, 70, 33}, 8, ui::Color{200, 40, 10, 128}, 2, ui::Color{0, 0, 0, 77}},
       0.3f,
       0.9f},
      {"one pixel", {{0, 0, 1, 1}, 0.5f, fill, 0, border}, 0.8f, 0.8f},
  };
}

// The texture's size as the face cache makes it: the rect and its rim.
int spanOf(float inset, float length) {
  // Rounded up so that a partly covered last pixel still has a place: 1.37 + 120.4 makes 121.77
  // before the rim is added.
  return static_cast<int>(std::ceil(inset + length + kRim));
}

TEST(FaceRaster, EveryPixelIsTheOneSampledOnItsOwn) {
  for (const FaceCase& c : faceCases()) {
    SCOPED_TRACE(c.name);
    const int w = spanOf(c.insetX, c.face.rect.w), h = spanOf(c.insetY, c.face.rect.h);
    const std::vector<std::uint32_t> pixels = rasterFace(c.face, w, h, c.insetX, c.insetY);
    // Checked before the loops, which index by y * w + x and would read past the end of a shorter
    // result.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    int wrong = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t alone = facePixel(c.face, c.insetX, c.insetY, x, y);
        // The match must be exact, with no tolerance. The count goes up only on a mismatch, and
        // just the first three are printed, so one bad face doesn't flood the log.
        if (pixels[static_cast<std::size_t>(y * w + x)] != alone && ++wrong <= 3) {
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex
                        << pixels[static_cast<std::size_t>(y * w + x)] << " != " << alone;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// The comparison above would also pass if both ways of drawing were wrong alike, so this pins
// actual colours at known places.
TEST(FaceRaster, FillInsideBorderOnItsBandClearOutside) {
  const FaceShape face{{0, 0, 300, 90}, 24, ui::rgb(0x3a7bd5), 4, ui::rgb(0x1d2b3a)};
  const float inset = 0.8f;
  const int w = spanOf(inset, 300), h = spanOf(inset, 90);
  const auto pixels = rasterFace(face, w, h, inset, inset);
  const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * w + x)]; };
  EXPECT_EQ(at(w / 2, h / 2), 0xff3a7bd5u) << "the middle";
  // With the top edge at 0.8 and a border of 4, the band runs from 0.8 to 4.8, so row 2 lies
  // wholly inside it.
  EXPECT_EQ(at(w / 2, 2), 0xff1d2b3au) << "the top border";
  EXPECT_EQ(at(2, h / 2), 0xff1d2b3au) << "the left border";
  EXPECT_EQ(at(0, 0) >> 24, 0u) << "outside the rounded corner";
  EXPECT_EQ(at(w - 1, h - 1) >> 24, 0u) << "outside the other corner";
}

}  // namespace
}  // namespace ms::sdl
