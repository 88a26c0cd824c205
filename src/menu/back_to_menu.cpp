/*
 * Asks for the main menu and, only if that succeeds, stores what Continue needs.
 */
#include "menu/back_to_menu.hpp"

#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

void BackToMenu::Menu() {
  if (!engine().loadScene(build::kMainMenuName)) return;
  // The load takes effect next frame, so this is still the quiz's index.
  currentSceneIndex = engine().activeSceneIndex();
  settings::SettingsStore& store = engine().settings();
  store.write(keys::kPausedScene, currentSceneIndex);
  store.write(keys::kResume, 1);
  store.write(keys::kCanvas, 0);  // the main menu: its panel shows
}

}  // namespace ms
