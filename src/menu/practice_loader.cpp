#include "menu/practice_loader.hpp"

#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "quiz/quiz_controller.hpp"

namespace ms {

void PracticeLoader::Practice() {
  QuizController::Reset(engine(), kPracticeLevel);
  if (!engine().loadScene(build::kPracticeName)) return;
  engine().settings().write(keys::kCanvas, 1);  // a round: the menu panel hides
}

void LeaveRound::Menu() {
  if (!engine().loadScene(build::kMainMenuName)) return;
  engine().settings().write(keys::kCanvas, 0);  // the main menu: its panel shows
}

}  // namespace ms
