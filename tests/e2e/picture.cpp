/*
 * Reads a binary PPM screenshot into RGB pixels and measures it: the share of a canvas rectangle
 * that passes a colour test, or the number of different colours. CanvasFit turns canvas
 * coordinates into picture pixels, so the same rectangle serves for any window size.
 */
#include "e2e/picture.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace ms::e2e {

CanvasFit CanvasFit::of(int windowW, int windowH) {
  CanvasFit f;
  // The smaller ratio wins so the whole canvas fits: a 1080 x 960 window gives scale 0.5, a canvas
  // 540 wide and offsetX 270.
  f.scale = std::min(static_cast<double>(windowW) / 1080.0, static_cast<double>(windowH) / 1920.0);
  f.offsetX = static_cast<int>((windowW - 1080.0 * f.scale) / 2);
  f.offsetY = static_cast<int>((windowH - 1920.0 * f.scale) / 2);
  return f;
}

double Picture::share(const ui::Rect& r, const std::function<bool(const Rgb&)>& pass) const {
  const CanvasFit fit = CanvasFit::of(width, height);
  // Clamping keeps at() inside the pixels when a rectangle reaches past the picture's edge.
  const int x0 = std::clamp(fit.x(r.x), 0, width), x1 = std::clamp(fit.x(r.x + r.w), 0, width);
  const int y0 = std::clamp(fit.y(r.y), 0, height), y1 = std::clamp(fit.y(r.y + r.h), 0, height);
  long all = 0, passed = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      ++all;
      if (pass(at(x, y))) ++passed;
    }
  }
  return all == 0 ? 0.0 : static_cast<double>(passed) / static_cast<double>(all);
}

std::size_t Picture::colours(std::size_t cap) const {
  std::set<int> seen;
  for (const Rgb& c : pixels) {
    seen.insert(c.r << 16 | c.g << 8 | c.b);
    if (seen.size() >= cap) break;
  }
  return seen.size();
}

std::optional<Picture> readPpm(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  Picture p;
  in >> magic >> p.width >> p.height >> maxValue;
  if (!in || magic != "P6" || maxValue != 255 || p.width <= 0 || p.height <= 0) return std::nullopt;
  in.get();  // the one white-space byte before the pixels
  const auto count = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
  std::vector<unsigned char> raw(count * 3);
  in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
  // A file shorter than its header promises gives nothing, not a picture with black pixels at the
  // end.
  if (!in) return std::nullopt;
  p.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    p.pixels[i] = {raw[3 * i], raw[3 * i + 1], raw[3 * i + 2]};
  return p;
}

bool greenMark(const Rgb& c) {
  // Green must lead both other channels by more than 60, so white and grey, with a lead of 0,
  // fail.
  return c.g - std::max(c.r, c.b) > 60;
}

bool redMark(const Rgb& c) {
  return c.r - std::max(c.g, c.b) > 100;
}

std::function<bool(const Rgb&)> near(std::uint32_t rgb, int tolerance) {
  // 0x46B978 splits into 70, 185 and 120; with tolerance 12, red then passes from 58 to 82.
  const Rgb want{static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                 static_cast<int>(rgb & 0xFF)};
  return [want, tolerance](const Rgb& c) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
  };
}

}  // namespace ms::e2e
