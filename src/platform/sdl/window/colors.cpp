#include "platform/sdl/window/colors.hpp"

#include <algorithm>
#include <cmath>

namespace ms::sdl {
namespace {

std::uint8_t lerp(std::uint8_t a, std::uint8_t b, float t) {
  const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

struct Hsl {
  float h, s, l;  // hue in degrees
};

Hsl toHsl(ui::Color c) {
  const float r = static_cast<float>(c.r) / 255.0f, g = static_cast<float>(c.g) / 255.0f,
              b = static_cast<float>(c.b) / 255.0f;
  const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
  const float l = (hi + lo) / 2, d = hi - lo;
  if (d <= 0) return {0, 0, l};
  const float s = d / (1 - std::abs(2 * l - 1));
  float h = hi == r ? std::fmod((g - b) / d, 6.0f) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
  h *= 60;
  if (h < 0) h += 360;
  return {h, s, l};
}

ui::Color fromHsl(Hsl c, std::uint8_t alpha) {
  const float k = (1 - std::abs(2 * c.l - 1)) * c.s;
  const float x = k * (1 - std::abs(std::fmod(c.h / 60, 2.0f) - 1));
  const float m = c.l - k / 2;
  float r = 0, g = 0, b = 0;
  const int sector = static_cast<int>(c.h / 60) % 6;
  switch (sector) {
    case 0:
      r = k, g = x;
      break;
    case 1:
      r = x, g = k;
      break;
    case 2:
      g = k, b = x;
      break;
    case 3:
      g = x, b = k;
      break;
    case 4:
      r = x, b = k;
      break;
    default:
      r = k, b = x;
      break;
  }
  auto byte = [m](float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround((v + m) * 255), 0L, 255L));
  };
  return {byte(r), byte(g), byte(b), alpha};
}

// Through the hues, the short way round: green to orange passes yellow, and
// never the muddy grey a straight mix of the channels gives.
ui::Color mixHue(ui::Color from, ui::Color to, float t) {
  const Hsl a = toHsl(from), b = toHsl(to);
  float dh = b.h - a.h;
  if (dh > 180) dh -= 360;
  if (dh < -180) dh += 360;
  float h = a.h + dh * t;
  if (h < 0) h += 360;
  if (h >= 360) h -= 360;
  return fromHsl({h, a.s + (b.s - a.s) * t, a.l + (b.l - a.l) * t}, mix(from, to, t).a);
}

constexpr ui::Color kWhite = ui::rgb(0xffffff);
constexpr ui::Color kBlack = ui::rgb(0x000000);
// Below this fraction the bar starts to warm up.
constexpr float kWarmFrom = 0.5f;

}  // namespace

ui::Color mix(ui::Color from, ui::Color to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t),
          lerp(from.a, to.a, t)};
}

ui::Color readableFace(ui::Color face, ui::Color text, double minRatio) {
  if (contrastRatio(face, text) >= minRatio) return face;
  // Dark text wants a lighter face, light text a darker one.
  const ui::Color target = relativeLuminance(text) < 0.18 ? kWhite : kBlack;
  for (int step = 1; step <= 20; ++step) {
    const ui::Color moved = mix(face, target, static_cast<float>(step) / 20.0f);
    if (contrastRatio(moved, text) >= minRatio) return moved;
  }
  return target;
}

ui::Color chosenText(const ui::Look& look) {
  return look.disabledText.a != 0 ? look.disabledText : look.textColor;
}

ui::Color chosenFace(const ui::Look& look) {
  ui::Color face = look.disabledBackground;
  if (face.a == 0) {
    // A calm light grey that keeps a hint of the button's own colour.
    const ui::Color base = look.background.a != 0 ? look.background : ui::rgb(0xd0d4da);
    const auto l = static_cast<std::uint8_t>(std::lround(relativeLuminance(base) * 255.0));
    face = mix(mix(base, ui::Color{l, l, l, 255}, 0.8f), kWhite, 0.45f);
    face.a = 255;
  }
  return readableFace(face, chosenText(look));
}

ui::Color pressedFace(ui::Color face, ui::Color text) {
  // Toward the text's opposite would lighten a light face; pressed reads as darker.
  for (float t = 0.2f; t > 0.0f; t -= 0.04f) {
    const ui::Color darker = mix(face, kBlack, t);
    if (contrastRatio(darker, text) >= kMinTextContrast) return darker;
  }
  return face;  // no darker shade keeps the text readable: the smaller size shows it
}

ui::Color barColor(const ui::Look& look, float fill) {
  if (look.fillWarmColor.a == 0) return look.fillColor;
  return mixHue(look.fillWarmColor, look.fillColor, std::clamp(fill / kWarmFrom, 0.0f, 1.0f));
}

}  // namespace ms::sdl
