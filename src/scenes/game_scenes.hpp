#pragma once
#include "platform/engine/scenes.hpp"

namespace ms {

// The six scenes of the game in build order: the intro, "MainMenu", "Play1",
// "Play2", "Play3" and "Score".
engine::SceneRegistry gameScenes();

}  // namespace ms
