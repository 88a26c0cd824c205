/*
 * Draws a rounded face with an optional border into a buffer of ARGB pixels on the CPU. For each
 * pixel centre, RoundedBox gives the distance to the edge, the distance becomes a coverage, and
 * fill and border are merged into one colour. Rows follow each other without padding, so the
 * buffer holds width times height entries.
 */
#include "platform/sdl/face_raster.hpp"

#include <algorithm>
#include <cmath>

namespace ms::sdl {
namespace {

// Signed distance from a rounded rectangle's edge: negative inside.
struct RoundedBox {
  float cx, cy, hx, hy, radius;
  float distance(float x, float y) const {
    // With half sizes of 50 and radius 10, a point 45 right of the centre has qx 5 and qy -40,
    // which gives 5 + 0 - 10 = -5: five pixels inside.
    const float qx = std::abs(x - cx) - hx + radius, qy = std::abs(y - cy) - hy + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  }
};

// Falls in a straight line from 1 at the edge to 0 at kRim outside it.
float rimFade(float d) {
  return std::max(1.0f - d / kRim, 0.0f);
}

// Colours come in as 0 to 255, but alpha as 0 to 1.
std::uint32_t argb(float r, float g, float b, float a) {
  auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
  };
  return byte(a * 255.0f) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

}  // namespace

std::vector<std::uint32_t> rasterFace(const FaceShape& face, int width, int height, float insetX,
                                      float insetY) {
  const SDL_FRect& r = face.rect;
  const RoundedBox box{insetX + r.w / 2, insetY + r.h / 2, r.w / 2, r.h / 2,
                       std::clamp(face.radius, 0.0f, std::min(r.w, r.h) / 2)};
  const bool bordered = face.borderWidth > 0 && face.border.a > 0;
  const float band = std::min(face.borderWidth, std::min(r.w, r.h) / 2);
  const float fillAlpha = static_cast<float>(face.fill.a) / 255.0f;
  const float borderAlpha = bordered ? static_cast<float>(face.border.a) / 255.0f : 0.0f;
  const auto f = face.fill;
  const auto b = face.border;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = box.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float cover = d <= 0 ? 1.0f : rimFade(d);
      const float af = cover * fillAlpha;
      const float ab = (d <= 0 && d <= -band ? 0.0f : cover) * borderAlpha;
      // The border over the fill, kept as straight alpha so one blended copy
      // gives what drawing the two in turn would.
      const float a = ab + af * (1.0f - ab);
      // A fully transparent pixel keeps the fill's colour, so filtered scaling does not pull black
      // into the rim. It also avoids dividing by a zero alpha below.
      std::uint32_t out = argb(f.r, f.g, f.b, 0.0f);
      if (a > 0) {
        const float wf = af * (1.0f - ab) / a, wb = ab / a;
        const auto mix = [&](std::uint8_t fc, std::uint8_t bc) {
          return static_cast<float>(fc) * wf + static_cast<float>(bc) * wb;
        };
        out = argb(mix(f.r, b.r), mix(f.g, b.g), mix(f.b, b.b), a);
      }
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
             static_cast<std::size_t>(x)] = out;
    }
  }
  return pixels;
}

}  // namespace ms::sdl
