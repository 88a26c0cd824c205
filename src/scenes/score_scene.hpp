#pragma once
#include "platform/engine/engine.hpp"

namespace ms {

// "Score": the finished quiz's right and wrong counts, its title, and Back.
void buildScoreScene(engine::Engine& e);

}  // namespace ms
