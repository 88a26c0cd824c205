/*
 * Fits the portrait canvas into the output and maps mouse and finger positions back onto it. fit
 * sets the scale and offsets; pointToCanvas and fingerToCanvas first turn their input into output
 * pixels, then share toCanvas, which undoes that offset and scale.
 */
#include "platform/sdl/window/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace ms::sdl {

Letterbox Letterbox::fit(int outputWidth, int outputHeight, int tallest) {
  Letterbox box;
  // At least 1, so the scale that toCanvas divides by is never zero.
  box.outputWidth = std::max(outputWidth, 1);
  box.outputHeight = std::max(outputHeight, 1);
  const float sx = static_cast<float>(box.outputWidth) / kCanvasWidth;
  const float sy = static_cast<float>(box.outputHeight) / kCanvasHeight;
  box.scale = std::min(sx, sy);
  if (sy > sx && tallest > kCanvasHeight) {
    // Taller than 9:16: the canvas grows to the screen's height, whole
    // canvas pixels, as far as `tallest`.
    const auto room = static_cast<int>(std::floor(static_cast<float>(box.outputHeight) / sx));
    // For 540 x 1200 and tallest 2200, sx is 0.5 and room 2400, so the canvas becomes 2200 high
    // and offsetY 50.
    box.canvasHeight = std::clamp(room, kCanvasHeight, tallest);
  }
  const auto height = static_cast<float>(box.canvasHeight);
  box.offsetX = std::floor((static_cast<float>(box.outputWidth) - kCanvasWidth * box.scale) / 2.0f);
  box.offsetY = std::floor((static_cast<float>(box.outputHeight) - height * box.scale) / 2.0f);
  return box;
}

std::optional<CanvasPoint> Letterbox::toCanvas(float outputX, float outputY) const {
  const float cx = (outputX - offsetX) / scale;
  const float cy = (outputY - offsetY) / scale;
  // Tested before the cast, which would turn -0.4 into 0 and accept a press in the bar.
  if (cx < 0.0f || cy < 0.0f || cx >= kCanvasWidth || cy >= static_cast<float>(canvasHeight))
    return std::nullopt;
  return CanvasPoint{static_cast<int>(cx), static_cast<int>(cy)};
}

std::optional<CanvasPoint> Letterbox::pointToCanvas(int windowX, int windowY, int windowWidth,
                                                    int windowHeight) const {
  if (windowWidth <= 0 || windowHeight <= 0) return std::nullopt;
  // The middle of the point, so a point that covers several pixels picks
  // the one under its centre.
  const float x = (static_cast<float>(windowX) + 0.5f) * static_cast<float>(outputWidth) /
                  static_cast<float>(windowWidth);
  const float y = (static_cast<float>(windowY) + 0.5f) * static_cast<float>(outputHeight) /
                  static_cast<float>(windowHeight);
  return toCanvas(x, y);
}

std::optional<CanvasPoint> Letterbox::fingerToCanvas(float x, float y) const {
  // A fraction of exactly 1.0 lands on the output's far edge, which toCanvas rejects.
  return toCanvas(x * static_cast<float>(outputWidth), y * static_cast<float>(outputHeight));
}

}  // namespace ms::sdl
