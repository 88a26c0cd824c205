#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/ui/look.hpp"

namespace ms::e2e {

// How the 1080 x 1920 canvas sits in a window: scaled to fit whole, centred.
struct CanvasFit {
  double scale = 1;
  int offsetX = 0, offsetY = 0;
  static CanvasFit of(int windowW, int windowH);
  int x(double canvasX) const { return offsetX + static_cast<int>(canvasX * scale); }
  int y(double canvasY) const { return offsetY + static_cast<int>(canvasY * scale); }
};

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// A screenshot of the game's window, read back to check what a child sees.
struct Picture {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // top row first

  const Rgb& at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  // The share (0..1) of the pixels inside a canvas rectangle that pass.
  double share(const ui::Rect& canvasRect, const std::function<bool(const Rgb&)>& pass) const;
  // How many different colours there are in the whole picture (up to `cap`).
  std::size_t colours(std::size_t cap) const;
};

std::optional<Picture> readPpm(const std::filesystem::path& file);

// Colour tests for the game's marks and faces.
bool greenMark(const Rgb& c);  // the tick
bool redMark(const Rgb& c);    // the cross
std::function<bool(const Rgb&)> near(std::uint32_t rgb, int tolerance = 12);

}  // namespace ms::e2e
