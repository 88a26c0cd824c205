#include "menu/resume.hpp"

#include <string>

#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "quiz/quiz_controller.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {
namespace {

bool finished(const QuizState* record) {
  return record &&
         record->correctAnswers + record->incorrectAnswers >= GameController::kAnswersPerQuiz;
}

}  // namespace

void Resume::Continue() {
  settings::SettingsStore& store = engine().settings();
  ContinueScene = store.read(keys::kPausedScene);
  if (ContinueScene == 0) return;  // nothing was left through Menu
  if (!engine().scenes().valid(ContinueScene)) {
    // Only an edited store gets here; stay on the menu.
    engine().log().error("cannot continue the quiz: the stored scene #" +
                         std::to_string(ContinueScene) + " is not a scene of the game");
    return;
  }
  const int level = build::levelOfScene(ContinueScene);
  if (finished(quizRecord(engine(), level))) {
    showScore(level);
  } else if (!engine().loadScene(ContinueScene)) {
    return;
  }
  store.write(keys::kCanvas, 1);  // a quiz or its score: the menu panel hides
}

// The score screen shows the level named by "plus"; name the finished quiz.
void Resume::showScore(int level) {
  if (engine().loadScene(build::kScoreName)) engine().settings().write(keys::kLastLevel, level);
}

}  // namespace ms
