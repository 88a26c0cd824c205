#pragma once
#include <functional>
#include <vector>

#include "platform/engine/game_object.hpp"

namespace ms {

// Wires a group of selection buttons (the levels, or the operations) so that
// every press chooses the pressed button: the group's other buttons become
// pressable again, the pressed one is greyed, then `action` runs and reads the
// choice from the greyed button. Objects without a button are skipped.
void wireChoiceGroup(const std::vector<engine::GameObject*>& buttons, std::function<void()> action);

}  // namespace ms
