/*
 * Keeps two toggles and one stored setting in step: each frame copies the store to the toggles,
 * and a press copies the "on" toggle back.
 */
#include "menu/practice_bar_switch.hpp"

#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"

namespace ms {
namespace {

ui::Toggle* toggleOf(const engine::ObjectRef& ref) {
  engine::GameObject* o = ref.get();
  return o ? o->toggle() : nullptr;
}

}  // namespace

bool practiceShowsBar(const settings::SettingsStore& store) {
  // Any value but 1 counts as off.
  return store.read(keys::kPracticeBar) == 1;
}

void PracticeBarSwitch::onFrame() {
  const bool shows = practiceShowsBar(engine().settings());
  if (ui::Toggle* t = toggleOf(on)) t->setOn(shows);
  if (ui::Toggle* t = toggleOf(off)) t->setOn(!shows);
}

void PracticeBarSwitch::Store() {
  // Only this toggle is read; if it is missing, 0 is stored.
  const ui::Toggle* t = toggleOf(on);
  settings::SettingsStore& store = engine().settings();
  store.write(keys::kPracticeBar, t && t->isOn() ? 1 : 0);
  store.save();  // a parent's choice outlives a crash as well as a quit
}

}  // namespace ms
