#pragma once
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

namespace ms {

// The selection screen of the main menu. It keeps no choice of its own: every
// frame it greys the buttons whose keys are set, shows the Play object of the
// chosen level and the Continue object, and saves the store. The press actions
// read the choice back from the greyed buttons, so the scene's wiring greys
// the pressed button before calling them (see wireChoiceGroup).
class DifficultySet final : public engine::Component {
 public:
  // Level buttons, then operation buttons: objects carrying a Button.
  engine::ObjectRef easy, medium, hard;
  engine::ObjectRef btn_plus, btn_minus, btn_x, btn_divide, btn_all;
  // The Play object of each level and the Continue object.
  engine::ObjectRef play1_plus, play2_plus, play3_plus;
  engine::ObjectRef resume;

  // Level buttons' action: the last greyed one of easy, medium, hard decides.
  void ToggleDiff();
  // Operation buttons' action: the last greyed operation button decides.
  void ToggleBtn();
  // Clears all five operation keys.
  void SetOffBtn();

 private:
  void onFrame() override;  // the refresh
  void onQuit() override;   // a new launch offers no Continue
};

}  // namespace ms
