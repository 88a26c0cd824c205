#pragma once
#include <vector>

namespace ms::engine {

class Engine;
class GameObject;

// Every target a player can press on the screen now (shown objects that take
// presses: buttons, toggles, press areas), in reading order: rows top to
// bottom, each row left to right. An object belongs to a row when its middle
// lies within the height of the row's first object. The keyboard's focus
// walks this order, and anything that speaks the screen (a screen reader's
// buttons) lists it in the same order.
std::vector<GameObject*> readingOrder(const Engine& engine);

}  // namespace ms::engine
