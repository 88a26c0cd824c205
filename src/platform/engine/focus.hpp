#pragma once
#include "platform/engine/ids.hpp"
#include "platform/engine/press_guard.hpp"

namespace ms::engine {

class Engine;
class GameObject;

// The keyboard's focus: one target of the screen, moved through the targets
// in reading order (Tab and the arrow keys), pressed like a tap (Return and
// Space; held as long as the key is, so the parents' button opens with a
// held Return). Nothing has the focus until the keyboard moves it, and a new
// screen starts without one, so a mouse or finger player never sees a ring.
class Focus {
 public:
  explicit Focus(Engine& engine) : engine_(engine) {}
  // The focused target, if it is still one on screen.
  GameObject* current() const;
  // `steps` forward (negative: back) through the reading order, round the
  // ends; from no focus, forward starts at the first and back at the last.
  void move(int steps);
  // The key came down on the focused target (at `at`): it is held and
  // pressed. False when nothing has the focus.
  bool pressDown(PressTime at = {});
  void clear() { id_ = {}; }

 private:
  Engine& engine_;
  ObjectId id_;
};

}  // namespace ms::engine
