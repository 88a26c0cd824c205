#pragma once
#include <optional>

#include "platform/engine/ui/look.hpp"

namespace ms::sdl {

using ui::kCanvasHeight;
using ui::kCanvasWidth;

struct CanvasPoint {
  int x = 0, y = 0;
  friend bool operator==(CanvasPoint, CanvasPoint) = default;
};

// Where the portrait canvas sits in the window's output pixels: scaled to fit
// whole, centred, bars on the two other sides. Drawing and input share it, so
// a tap lands on exactly what was drawn under the finger.
struct Letterbox {
  float scale = 1.0f;
  float offsetX = 0.0f;  // output pixels, whole numbers so text stays crisp
  float offsetY = 0.0f;
  int outputWidth = kCanvasWidth;
  int outputHeight = kCanvasHeight;
  // The canvas's height: 1920, or up to `tallest` on a screen taller than
  // 9:16, which the canvas then fills from side to side.
  int canvasHeight = kCanvasHeight;

  static Letterbox fit(int outputWidth, int outputHeight, int tallest = kCanvasHeight);

  float toOutputX(float canvasX) const { return offsetX + canvasX * scale; }
  float toOutputY(float canvasY) const { return offsetY + canvasY * scale; }
  // An output pixel position to the canvas; empty in the bars.
  std::optional<CanvasPoint> toCanvas(float outputX, float outputY) const;
  // A mouse position, in the window's points (fewer than its pixels on a
  // HiDPI screen), to the canvas.
  std::optional<CanvasPoint> pointToCanvas(int windowX, int windowY, int windowWidth,
                                           int windowHeight) const;
  // A finger position, in fractions of the window, to the canvas.
  std::optional<CanvasPoint> fingerToCanvas(float x, float y) const;
};

}  // namespace ms::sdl
