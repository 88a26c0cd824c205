#pragma once
#include <string>

namespace ms::ui {

// What a screen reader is told about an object that takes presses. The
// mirror of the screen (a button for each target) reads it.
struct Access {
  std::string name;     // what it is called; empty: its own text
  bool choice = false;  // one of a group where the chosen one is pressed (not interactable)
};

}  // namespace ms::ui
