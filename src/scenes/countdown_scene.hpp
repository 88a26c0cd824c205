#pragma once
#include "platform/engine/engine.hpp"

namespace ms {

// "Countdown": the parents' choice of a quiz question's time, behind the
// progress book: 10, 20 or 30 seconds, or no limit, and Back.
void buildCountdownScene(engine::Engine& e);

}  // namespace ms
