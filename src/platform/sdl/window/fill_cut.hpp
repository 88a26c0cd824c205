#pragma once
#include "platform/engine/ui/look.hpp"

namespace ms::sdl {

// How long a rectangle is along the direction it fills in.
template <class Rect>
constexpr auto lengthAlong(const Rect& r, ui::FillDirection direction) {
  return direction == ui::FillDirection::BottomToTop ? r.h : r.w;
}

// The part of `whole` `length` long along the fill's direction, at the side
// the fill starts from: the filled part of a bar or a picture. A ring is not
// cut (the whole comes back); its share is drawn as an arc.
template <class Rect, class Length>
constexpr Rect cutFromFillSide(Rect whole, Length length, ui::FillDirection direction) {
  switch (direction) {
    case ui::FillDirection::LeftToRight:
      whole.w = length;
      break;
    case ui::FillDirection::RightToLeft:
      whole.x = whole.x + whole.w - length;
      whole.w = length;
      break;
    case ui::FillDirection::BottomToTop:
      whole.y = whole.y + whole.h - length;
      whole.h = length;
      break;
    case ui::FillDirection::Clockwise:
      break;
  }
  return whole;
}

}  // namespace ms::sdl
