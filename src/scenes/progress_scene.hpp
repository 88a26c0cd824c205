#pragma once
#include "platform/engine/engine.hpp"

namespace ms {

// "Progress": the parents' progress book, reached from the main menu's
// parents' button: a chart per operation, practice time, hard facts, Back.
void buildProgressScene(engine::Engine& e);

}  // namespace ms
