#pragma once
#include "platform/engine/engine.hpp"

namespace ms {

// The persistent object made in the main menu: the music and ambient sound
// sources and `game`, the music and sound panel. A second copy, built each
// time the main menu opens again, removes itself at once.
void buildAudioPanel(engine::Engine& e);

}  // namespace ms
