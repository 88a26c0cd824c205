#pragma once
#include <span>
#include <unordered_map>

#include "platform/engine/ui/look.hpp"

namespace ms::engine {

class GameObject;

// The tallest canvas a screen taller than 9:16 gets (a 21:9 phone's); a
// taller window shows the rest as background above and below.
inline constexpr int kTallestCanvas = 2560;

// Scenes are laid out on the 1080 x 1920 canvas. On a taller screen the
// canvas grows to `height` and every object is placed on it: its size stays,
// and it moves down by its share of the extra height (nothing at the top,
// all of it at the bottom), so the score, the counters and the banner spread
// over the screen instead of floating in its middle. An object inside
// another (a label on a card, a bar in its chart) moves with the largest shown one
// holding it, so groups keep their shape; an object as tall as the canvas
// (a backdrop) stretches to the new height. Drawing and hit testing place
// objects through the same instance, so a tap lands on what is drawn and a
// hit area is never larger than its picture. At 1920 every place is the
// object's own rect.
class TallCanvas {
 public:
  TallCanvas(std::span<GameObject* const> objects, int height);

  int height() const { return height_; }
  bool tall() const { return height_ > ui::kCanvasHeight; }
  ui::Rect place(const GameObject& object) const;
  // A rect of no object (the banner's strip), placed by itself.
  ui::Rect place(const ui::Rect& rect) const;

 private:
  int shiftOf(const ui::Rect& anchor) const;

  int height_;
  std::unordered_map<const GameObject*, int> shift_;  // tall only: objects that move
};

}  // namespace ms::engine
