#pragma once
#include <cstdint>
#include <string>

namespace ms::ui {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Color, Color) = default;
};

constexpr Color rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
  return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
          static_cast<std::uint8_t>(hex), alpha};
}

// The portrait canvas every scene is laid out on, in canvas pixels.
inline constexpr int kCanvasWidth = 1080;
inline constexpr int kCanvasHeight = 1920;

// A rectangle on the canvas, in canvas pixels.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  friend bool operator==(Rect, Rect) = default;
};

// The strip along the canvas's bottom where the banner shows; scenes keep it free.
inline constexpr int kBannerTop = 1750;
inline constexpr Rect kBannerStrip{0, kBannerTop, kCanvasWidth, kCanvasHeight - kBannerTop};

enum class Align { Left, Center, Right };
// Clockwise: a ring around the rect's centre filling from twelve o'clock.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, Clockwise };

// How an object looks on screen. The SDL back end draws only what this says;
// the headless back end ignores it.
struct Look {
  Color background;  // panel or button face; alpha 0 = none
  Color border;      // alpha 0 = none
  int borderWidth = 0;
  int radius = 0;  // rounded corners
  Color textColor = rgb(0x1d2b3a);
  int fontSize = 64;  // canvas pixels
  Align align = Align::Center;
  std::string image;    // asset name under assets/images, drawn inside the rect
  Color fillColor;      // countdown bar: the filled part (a ring: its track is `border`)
  Color fillWarmColor;  // ... as it nears zero
  FillDirection fillDirection = FillDirection::LeftToRight;
  Color disabledBackground;  // a chosen (non-interactable) button; alpha 0 = derive a grey
  Color disabledText;        // ... its text; alpha 0 = keep textColor
  int z = 0;                 // draw and hit order: higher is on top
};

// Text keeps this far (canvas pixels) from each side of a face, clear of its
// rounded corners and border; a bare label uses its whole rect.
inline int textPadding(const Look& look) {
  if (look.background.a == 0 && look.borderWidth == 0) return 0;
  return look.borderWidth + 12 > look.radius / 2 ? look.borderWidth + 12 : look.radius / 2;
}

}  // namespace ms::ui
