/*
 * Starts a fresh quiz: the controller is reset for the level before that level's scene is loaded.
 */
#include "menu/loader.hpp"

#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "quiz/quiz_controller.hpp"

namespace ms {
namespace {

constexpr std::string_view sceneOfLevel(int level) {
  // Any level other than 1 or 2 gets the third scene.
  return level == 1 ? build::kPlay1Name : level == 2 ? build::kPlay2Name : build::kPlay3Name;
}

}  // namespace

void Loader::play(int level) {
  QuizController::Reset(engine(), level);
  // A failed load leaves the canvas key unwritten.
  if (!engine().loadScene(sceneOfLevel(level))) return;
  engine().settings().write(keys::kCanvas, 1);  // a quiz: the menu panel hides
}

void Loader::Play1() {
  play(1);
}
void Loader::Play2() {
  play(2);
}
void Loader::Play3() {
  play(3);
}

}  // namespace ms
