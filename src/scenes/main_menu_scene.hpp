#pragma once
#include "platform/engine/engine.hpp"

namespace ms {

// "MainMenu": the title, the level and operation choices, the Play button of
// the chosen level, Continue, and the persistent music and sound panel.
void buildMainMenuScene(engine::Engine& e);

}  // namespace ms
