/*
 * Builds a ring, or a share of one, as pairs of outer and inner points along the arc, and sends it
 * to the paint list through the same buffers and flush() as the other shapes.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/window/painter.hpp"

namespace ms::sdl {

void Painter::ring(const SDL_FRect& box, float width, float fill, ui::Color color) {
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (fill <= 0 || color.a == 0 || box.w <= 0 || box.h <= 0) return;
  const float outer = std::min(box.w, box.h) / 2;
  // A width beyond the radius leaves no hole: the ring becomes a disc or a slice.
  const float inner = std::max(outer - width, 0.0f);
  const SDL_FPoint centre{box.x + box.w / 2, box.y + box.h / 2};
  const float turn = 2 * std::numbers::pi_v<float>;
  // A full ring gets 96 pieces and a quarter 24; tiny shares still get two.
  const int segments = std::max(2, static_cast<int>(std::ceil(96 * fill)));
  const SDL_Color c{color.r, color.g, color.b, color.a};
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i <= segments; ++i) {
    // Twelve o'clock is -90 degrees; the canvas's y grows downwards, so a
    // growing angle runs clockwise on screen.
    const float a = -turn / 4 + turn * fill * static_cast<float>(i) / static_cast<float>(segments);
    const float cx = std::cos(a), sy = std::sin(a);
    vertices_.push_back({{centre.x + outer * cx, centre.y + outer * sy}, c, {0, 0}});
    vertices_.push_back({{centre.x + inner * cx, centre.y + inner * sy}, c, {0, 0}});
  }
  // Joins neighbouring pairs without wrapping round, unlike strip(), because a part ring must stay
  // open.
  for (int i = 0; i < segments; ++i) {
    const int o0 = base + 2 * i, i0 = o0 + 1, o1 = o0 + 2, i1 = o0 + 3;
    indices_.insert(indices_.end(), {o0, i0, i1, o0, i1, o1});
  }
  flush();
}

}  // namespace ms::sdl
