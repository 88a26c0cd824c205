#pragma once
#include "platform/engine/engine.hpp"

namespace ms {

// The intro: the title clip, then the main menu. The banner is requested
// here, once a run.
void buildIntroScene(engine::Engine& e);

}  // namespace ms
