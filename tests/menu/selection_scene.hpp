#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "menu/choice_group.hpp"
#include "menu/difficulty_set.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scenes.hpp"

namespace ms::menutest {

// The selection screen's objects, named after DifficultySet's fields, with
// the settings key each button stands for.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kSelectionButtons{{
    {"easy", keys::kEasy},
    {"medium", keys::kMedium},
    {"hard", keys::kHard},
    {"btn_plus", keys::kPlus},
    {"btn_minus", keys::kMinus},
    {"btn_x", keys::kTimes},
    {"btn_divide", keys::kDivide},
    {"btn_all", keys::kAll},
}};
inline constexpr std::array<std::string_view, 4> kSelectionObjects{"play1_plus", "play2_plus",
                                                                   "play3_plus", "resume"};

// Build index 0: a selection screen with every field set; the "selection"
// object carries the DifficultySet. With `wired`, the level and operation
// buttons are wired as choice groups to ToggleDiff and ToggleBtn.
inline engine::SceneRegistry selectionScene(bool wired) {
  engine::SceneRegistry scenes;
  scenes.add("MainMenu", [wired](engine::Engine& e) {
    auto& set = e.createObject("selection").addComponent<DifficultySet>();
    std::vector<engine::GameObject*> buttons;
    for (const auto& [name, key] : kSelectionButtons) {
      engine::GameObject& o = e.createObject(std::string(name));
      o.addButton();
      buttons.push_back(&o);
    }
    std::vector<engine::GameObject*> shown;
    for (std::string_view name : kSelectionObjects)
      shown.push_back(&e.createObject(std::string(name)));
    set.easy = *buttons[0];
    set.medium = *buttons[1];
    set.hard = *buttons[2];
    set.btn_plus = *buttons[3];
    set.btn_minus = *buttons[4];
    set.btn_x = *buttons[5];
    set.btn_divide = *buttons[6];
    set.btn_all = *buttons[7];
    set.play1_plus = *shown[0];
    set.play2_plus = *shown[1];
    set.play3_plus = *shown[2];
    set.resume = *shown[3];
    if (wired) {
      wireChoiceGroup({buttons.begin(), buttons.begin() + 3},
                      set.action(&DifficultySet::ToggleDiff));
      wireChoiceGroup({buttons.begin() + 3, buttons.end()}, set.action(&DifficultySet::ToggleBtn));
    }
  });
  return scenes;
}

}  // namespace ms::menutest
