#pragma once
#include "platform/engine/engine.hpp"

namespace ms {

// The button of the menu's top row that shows who plays now (a family of two
// children or more) and opens the picker.
void addChildButton(engine::Engine& e);

// "ChildPicker": who is playing, by picture.
void buildChildPickerScene(engine::Engine& e);
// "Children": the parents' list of children, behind the progress book.
void buildChildrenScene(engine::Engine& e);
// "ChildName" and "ChildPicture": a child's name typed on the screen's keys,
// then their picture.
void buildChildNameScene(engine::Engine& e);
void buildChildPictureScene(engine::Engine& e);

}  // namespace ms
