/*
 * Keeps the level and operation buttons in step with flags in the settings store. Each frame greys
 * the buttons whose flags are set, shows the play object that fits the choice, fills in defaults
 * and saves. The two toggle actions go the other way, finding the greyed button and writing its
 * flag, so they must run before the next frame greys the buttons from the store again.
 */
#include "menu/difficulty_set.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/keyed_object.hpp"

namespace ms {
namespace {

using KeyedButton = engine::KeyedObject<DifficultySet>;

constexpr std::array<KeyedButton, 3> kLevelButtons{{
    {&DifficultySet::easy, keys::kEasy},
    {&DifficultySet::medium, keys::kMedium},
    {&DifficultySet::hard, keys::kHard},
}};

constexpr std::array<KeyedButton, 5> kOperationButtons{{
    {&DifficultySet::btn_plus, keys::kPlus},
    {&DifficultySet::btn_minus, keys::kMinus},
    {&DifficultySet::btn_x, keys::kTimes},
    {&DifficultySet::btn_divide, keys::kDivide},
    {&DifficultySet::btn_all, keys::kAll},
}};

// Matched to kLevelButtons by position, so both tables must keep the same order: entry 0 goes with
// Easy, 1 with Medium, 2 with Hard.
constexpr std::array<engine::ObjectRef DifficultySet::*, 3> kPlayObjects{
    &DifficultySet::play1_plus, &DifficultySet::play2_plus, &DifficultySet::play3_plus};

// A missing object or one without a button counts as not chosen.
bool greyed(const engine::ObjectRef& ref) {
  const engine::GameObject* o = ref.get();
  return o && o->button() && !o->button()->interactable();
}

// Any nonzero value greys the button, and 0 makes it pressable again.
void greyWhenSet(const engine::ObjectRef& ref, int keyValue) {
  if (engine::GameObject* o = ref.get(); o && o->button())
    o->button()->setInteractable(keyValue == 0);
}

}  // namespace

void DifficultySet::onFrame() {
  settings::SettingsStore& store = engine().settings();
  for (const KeyedButton& b : kLevelButtons) greyWhenSet(b.in(*this), store.read(b.key));
  for (const KeyedButton& b : kOperationButtons) greyWhenSet(b.in(*this), store.read(b.key));

  // Only a flag of exactly 1 counts as chosen; an edited store's 2 greys a
  // button but starts no quiz.
  const bool operationChosen =
      std::any_of(kOperationButtons.begin(), kOperationButtons.end(),
                  [&](const KeyedButton& b) { return store.read(b.key) == 1; });
  // With kPlus and kMedium at 1 and the other flags at 0, only play2_plus is shown; with no
  // operation at 1, all three are hidden.
  for (std::size_t level = 0; level < kPlayObjects.size(); ++level) {
    (this->*kPlayObjects[level])
        .setShown(operationChosen && store.read(kLevelButtons[level].key) == 1);
  }
  resume.setShown(store.read(keys::kResume) >= 1);

  // A fresh store: Easy with addition. It shows from the next frame on.
  const bool noOperation =
      std::all_of(kOperationButtons.begin(), kOperationButtons.end(),
                  [&](const KeyedButton& b) { return store.read(b.key) == 0; });
  if (noOperation) {
    store.write(keys::kEasy, 1);
    store.write(keys::kPlus, 1);
  }
  // Comes last so that defaults written just above are saved in the same frame.
  store.save();
}

// Each greyed level rewrites all three flags, so if several are greyed the last in table order
// stays: Easy and Hard greyed end as 0, 0, 1. With none greyed the stored level is kept.
void DifficultySet::ToggleDiff() {
  settings::SettingsStore& store = engine().settings();
  for (const KeyedButton& chosen : kLevelButtons) {
    if (!greyed(chosen.in(*this))) continue;
    for (const KeyedButton& b : kLevelButtons) store.write(b.key, b.key == chosen.key ? 1 : 0);
  }
}

void DifficultySet::ToggleBtn() {
  for (const KeyedButton& chosen : kOperationButtons) {
    if (!greyed(chosen.in(*this))) continue;
    // Clearing all five flags first leaves the chosen operation as the only one set.
    SetOffBtn();
    engine().settings().write(chosen.key, 1);
  }
}

void DifficultySet::SetOffBtn() {
  for (const KeyedButton& b : kOperationButtons) engine().settings().write(b.key, 0);
}

void DifficultySet::onQuit() {
  // onFrame shows `resume` for values of 1 or more, so 0 hides it until the flag is set again.
  engine().settings().write(keys::kResume, 0);
}

}  // namespace ms
