/*
 * Pairs each scene's name with the function that fills it and returns the pairs as one registry.
 * The builders are handed over as functions and not called here. Names come from the build list's
 * constants, which other code uses too: a practice round names its end scene by the same constant
 * as here.
 */
#include "scenes/game_scenes.hpp"

#include "names/build_list.hpp"
#include "scenes/countdown_scene.hpp"
#include "scenes/fact_grid_scene.hpp"
#include "scenes/family_scenes.hpp"
#include "scenes/intro_scene.hpp"
#include "scenes/main_menu_scene.hpp"
#include "scenes/practice_score_scene.hpp"
#include "scenes/progress_scene.hpp"
#include "scenes/quiz_scene.hpp"
#include "scenes/score_scene.hpp"

namespace ms {

engine::SceneRegistry gameScenes() {
  engine::SceneRegistry scenes;
  constexpr bool kScreenOn = true;  // a quiz is watched, not touched, for seconds
  scenes.add(std::string(build::kIntroName), buildIntroScene);
  scenes.add(std::string(build::kMainMenuName), buildMainMenuScene);
  // buildQuizScene also needs a level and returns its controller, so a lambda fixes the level and
  // drops the result.
  scenes.add(
      std::string(build::kPlay1Name), [](engine::Engine& e) { buildQuizScene(e, quiz::kEasy); },
      kScreenOn);
  scenes.add(
      std::string(build::kPlay2Name), [](engine::Engine& e) { buildQuizScene(e, quiz::kMedium); },
      kScreenOn);
  scenes.add(
      std::string(build::kPlay3Name), [](engine::Engine& e) { buildQuizScene(e, quiz::kHard); },
      kScreenOn);
  scenes.add(std::string(build::kScoreName), buildScoreScene);
  scenes.add(std::string(build::kProgressName), buildProgressScene);
  // Runs on the quiz's layout with its own question source, hence the same screen flag.
  scenes.add(std::string(build::kPracticeName), buildPracticeScene, kScreenOn);
  scenes.add(std::string(build::kPracticeScoreName), buildPracticeScoreScene);
  scenes.add(std::string(build::kFactGridName), buildFactGridScene);
  scenes.add(std::string(build::kCountdownName), buildCountdownScene);
  scenes.add(std::string(build::kChildPickerName), buildChildPickerScene);
  scenes.add(std::string(build::kChildrenName), buildChildrenScene);
  scenes.add(std::string(build::kChildNameName), buildChildNameScene);
  scenes.add(std::string(build::kChildPictureName), buildChildPictureScene);
  return scenes;
}

}  // namespace ms
