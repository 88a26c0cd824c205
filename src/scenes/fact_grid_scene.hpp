#pragma once
#include "platform/engine/engine.hpp"

namespace ms {

// "FactGrid": the parents' grid of the facts of one operation, behind the
// progress book (its Back returns there).
void buildFactGridScene(engine::Engine& e);

}  // namespace ms
