#pragma once
#include <string>

namespace ms::ui {

// Where a target stands in a table of targets: the table's name, and the
// cell's row and column in it, counted from 0. The mirror offers a table as
// one stop for Tab that the arrow keys move through, each cell read with its
// row and column. An empty name: the target stands alone.
struct TableCell {
  std::string table;
  int row = 0;
  int column = 0;
  friend bool operator==(const TableCell&, const TableCell&) = default;
};

// What a screen reader is told about an object that takes presses. The
// mirror of the screen (a button for each target) reads it.
struct Access {
  std::string name;     // what it is called; empty: its own text
  bool choice = false;  // one of a group where the chosen one is pressed (not interactable)
  TableCell cell;       // its place in a table of targets, if it has one
};

}  // namespace ms::ui
