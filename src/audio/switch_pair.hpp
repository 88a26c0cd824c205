#pragma once
#include <functional>

#include "platform/engine/game_object.hpp"

namespace ms {

// Wires the two toggles of one switch (on and off) to exclude each other: a
// press on either turns it on and the other off, then runs `action`, which
// stores what the toggles now show. Change notices run nothing, so the
// screen's every-frame mirror never calls the action by itself.
void wireSwitchPair(engine::GameObject& onToggle, engine::GameObject& offToggle,
                    std::function<void()> action);

}  // namespace ms
