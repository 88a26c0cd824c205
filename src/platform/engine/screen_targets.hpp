#pragma once
#include <string>
#include <vector>

#include "platform/engine/ids.hpp"
#include "platform/engine/ui/access.hpp"
#include "platform/engine/ui/look.hpp"

namespace ms::engine {

class Engine;

// Whether a target is a switch, and how it stands.
enum class Pressed { NotASwitch, Off, On };

// One thing on the screen a tap can press, as a screen reader or the keyboard
// would be offered it.
struct ScreenTarget {
  ObjectId id;
  std::string name;  // its accessible name, in the player's language
  ui::Rect rect;     // where it is drawn on the canvas
  Pressed pressed = Pressed::NotASwitch;
  bool enabled = true;  // a press would do something
  ui::TableCell cell;   // its place in a table of targets, if it has one
  friend bool operator==(const ScreenTarget&, const ScreenTarget&) = default;
};

// The targets of the screen now, in reading order (top to bottom, then left
// to right): every shown object that takes presses and that a tap on its
// middle would reach (nothing pressable drawn over it).
std::vector<ScreenTarget> screenTargets(const Engine& engine);

}  // namespace ms::engine
