/*
 * Shows the stored countdown as the greyed button among the choices and stores a new one after a
 * press. The frame refresh greys from the store again, so Choose has to run before the next
 * refresh or the press is lost.
 */
#include "menu/countdown_screen.hpp"

#include <cstddef>

#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

void CountdownScreen::onStart() {
  menuPanel.setShown(false);
}

void CountdownScreen::onFrame() {
  const int chosen = quiz::chosenCountdown(engine().settings());
  for (std::size_t i = 0; i < choices.size(); ++i) {
    engine::GameObject* o = choices[i].get();
    if (o && o->button()) o->button()->setInteractable(quiz::kCountdownChoices[i] != chosen);
  }
}

void CountdownScreen::Choose() {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const engine::GameObject* o = choices[i].get();
    // Skips missing objects and buttons still pressable; the first greyed one is stored, and with
    // none greyed the store is left alone.
    if (!o || !o->button() || o->button()->interactable()) continue;
    settings::SettingsStore& store = engine().settings();
    store.write(keys::kQuizCountdown, quiz::kCountdownChoices[i]);
    store.save();  // a parent's choice outlives a crash as well as a quit
    return;
  }
}

void CountdownScreen::Back() {
  static_cast<void>(engine().loadScene(build::kProgressName));
}

}  // namespace ms
