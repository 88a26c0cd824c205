/*
 * Works out at construction how far each object moves down on a canvas taller than 1920, and
 * place() then adds that shift to the object's current rect. The shifts are not updated
 * afterwards, so a change of size, group or visibility counts only in a new instance.
 */
#include "platform/engine/tall_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/game_object.hpp"

namespace ms::engine {
namespace {

using ui::kCanvasHeight;

bool asTallAsTheCanvas(const ui::Rect& r) {
  return r.y <= 0 && r.y + r.h >= kCanvasHeight;
}

bool holds(const ui::Rect& outer, const ui::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

long area(const ui::Rect& r) {
  return static_cast<long>(r.w) * r.h;
}

}  // namespace

TallCanvas::TallCanvas(std::span<GameObject* const> objects, int height)
    : height_(std::clamp(height, kCanvasHeight, kTallestCanvas)) {
  if (!tall()) return;
  // Anchors are the shown objects that can hold others, largest first: the
  // first that holds an object is the largest. A hidden panel holds nothing.
  std::vector<const GameObject*> placed, anchors;
  for (const GameObject* o : objects) {
    if (o->rect.w <= 0 || o->rect.h <= 0 || asTallAsTheCanvas(o->rect)) continue;
    placed.push_back(o);
    if (o->shown()) anchors.push_back(o);
  }
  std::stable_sort(anchors.begin(), anchors.end(),
                   [](const auto* a, const auto* b) { return area(a->rect) > area(b->rect); });
  for (const GameObject* o : placed) {
    // The object's own shift is the default, needed for a hidden object that no anchor holds. A
    // shown one is at least its own anchor.
    shift_[o] = shiftOf(o->rect);
    for (const GameObject* anchor : anchors) {
      if (!holds(anchor->rect, o->rect)) continue;
      shift_[o] = shiftOf(anchor->rect);
      break;
    }
  }
}

int TallCanvas::shiftOf(const ui::Rect& anchor) const {
  const int room = kCanvasHeight - anchor.h;
  const int top = std::clamp(anchor.y, 0, room);
  // An anchor 1920 high has no room, and the test avoids dividing by zero. Example: y 480 and h
  // 960 leave room 960, share 0.5, so a 2400 canvas shifts it by 240.
  const double share = room > 0 ? static_cast<double>(top) / room : 0.0;
  return static_cast<int>(std::lround(share * (height_ - kCanvasHeight)));
}

ui::Rect TallCanvas::place(const ui::Rect& r) const {
  if (!tall() || r.w <= 0 || r.h <= 0) return r;
  if (asTallAsTheCanvas(r)) return {r.x, r.y, r.w, r.h + height_ - kCanvasHeight};
  return {r.x, r.y + shiftOf(r), r.w, r.h};
}

ui::Rect TallCanvas::place(const GameObject& object) const {
  if (!tall()) return object.rect;
  const auto found = shift_.find(&object);
  // Objects left out of the table, such as backdrops, are placed by their rect alone.
  if (found == shift_.end()) return place(object.rect);
  const ui::Rect& r = object.rect;
  return {r.x, r.y + found->second, r.w, r.h};
}

}  // namespace ms::engine
