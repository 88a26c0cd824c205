/*
 * Opens the main menu and records the scene being left, both in the engine's context and in the
 * settings store.
 */
#include "menu/back_to_menu.hpp"

#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"

namespace ms {
namespace {

struct LeftFrom {
  int sceneIndex = 0;
};

}  // namespace

int BackToMenu::currentSceneIndex(engine::Engine& game) {
  return game.context().get<LeftFrom>().sceneIndex;
}

void BackToMenu::Menu() {
  // A refused load returns before anything is recorded, so the resume flag is not set for a scene
  // still in play.
  if (!engine().loadScene(build::kMainMenuName)) return;
  int& left = engine().context().get<LeftFrom>().sceneIndex;
  left = engine().activeSceneIndex();
  settings::SettingsStore& store = engine().settings();
  store.write(keys::kPausedScene, left);
  store.write(keys::kResume, 1);
  store.write(keys::kCanvas, 0);  // the main menu: its panel shows
}

}  // namespace ms
