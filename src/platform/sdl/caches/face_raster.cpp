#include "platform/sdl/caches/face_raster.hpp"

#include <algorithm>
#include <cmath>

namespace ms::sdl {
namespace {

// Signed distance from a rounded rectangle's edge: negative inside.
struct RoundedBox {
  float cx, cy, hx, hy, radius;
  float distance(float x, float y) const {
    const float qx = std::abs(x - cx) - hx + radius, qy = std::abs(y - cy) - hy + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  }
};

float rimFade(float d) {
  return std::max(1.0f - d / kRim, 0.0f);
}

std::uint32_t argb(float r, float g, float b, float a) {
  auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
  };
  return byte(a * 255.0f) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// The face's pixels, one at a time.
class FaceSampler {
 public:
  FaceSampler(const FaceShape& face, float insetX, float insetY)
      : box_{insetX + face.rect.w / 2, insetY + face.rect.h / 2, face.rect.w / 2, face.rect.h / 2,
             std::clamp(face.radius, 0.0f, std::min(face.rect.w, face.rect.h) / 2)},
        band_(std::min(face.borderWidth, std::min(face.rect.w, face.rect.h) / 2)),
        fillAlpha_(static_cast<float>(face.fill.a) / 255.0f),
        borderAlpha_(face.borderWidth > 0 && face.border.a > 0
                         ? static_cast<float>(face.border.a) / 255.0f
                         : 0.0f),
        fill_(face.fill),
        border_(face.border) {}

  float distance(int x, int y) const {
    return box_.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
  }
  // Inside the fill and clear of the border band: every such pixel is the same.
  bool solid(float d) const { return d <= 0 && d <= -band_; }

  std::uint32_t pixel(float d) const {
    const float cover = d <= 0 ? 1.0f : rimFade(d);
    const float af = cover * fillAlpha_;
    const float ab = (solid(d) ? 0.0f : cover) * borderAlpha_;
    // The border over the fill, kept as straight alpha so one blended copy
    // gives what drawing the two in turn would.
    const float a = ab + af * (1.0f - ab);
    if (a <= 0) return argb(fill_.r, fill_.g, fill_.b, 0.0f);
    const float wf = af * (1.0f - ab) / a, wb = ab / a;
    const auto mix = [&](std::uint8_t fc, std::uint8_t bc) {
      return static_cast<float>(fc) * wf + static_cast<float>(bc) * wb;
    };
    return argb(mix(fill_.r, border_.r), mix(fill_.g, border_.g), mix(fill_.b, border_.b), a);
  }

 private:
  RoundedBox box_;
  float band_, fillAlpha_, borderAlpha_;
  ui::Color fill_, border_;
};

}  // namespace

std::uint32_t facePixel(const FaceShape& face, float insetX, float insetY, int x, int y) {
  const FaceSampler sampler(face, insetX, insetY);
  return sampler.pixel(sampler.distance(x, y));
}

// Along a row the distance falls towards the middle and rises after it, so
// the solid pixels are one run: each row is sampled in from both ends until
// it meets a solid pixel, and the run between is filled with its value.
// A screen of buttons is drawn in a fraction of the time of every pixel sampled.
std::vector<std::uint32_t> rasterFace(const FaceShape& face, int width, int height, float insetX,
                                      float insetY) {
  const FaceSampler sampler(face, insetX, insetY);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row =
        pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    int left = 0;
    float d = 0;
    for (; left < width; ++left) {
      d = sampler.distance(left, y);
      if (sampler.solid(d)) break;
      row[left] = sampler.pixel(d);
    }
    if (left == width) continue;
    const std::uint32_t solid = sampler.pixel(d);
    int right = width - 1;
    for (; right > left; --right) {
      d = sampler.distance(right, y);
      if (sampler.solid(d)) break;
      row[right] = sampler.pixel(d);
    }
    std::fill(row + left, row + right + 1, solid);
  }
  return pixels;
}

}  // namespace ms::sdl
