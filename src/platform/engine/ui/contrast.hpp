#pragma once
#include <algorithm>
#include <cmath>

#include "platform/engine/ui/look.hpp"

namespace ms::ui {

// Relative luminance and luminance contrast of two colours (1:1 to 21:1), by
// the usual formula for screen readability.
inline double relativeLuminance(Color c) {
  const auto channel = [](std::uint8_t v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

inline double contrastRatio(Color a, Color b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace ms::ui
