/*
 * Clears game globals through two reset calls and three plain assignments, without building or
 * loading a scene.
 */
#include "support/game_state.hpp"

#include "audio/dont_destroy.hpp"
#include "intro/ad_manager.hpp"
#include "menu/back_to_menu.hpp"
#include "quiz/bar.hpp"
#include "quiz/quiz_state.hpp"

namespace ms::testsupport {

void resetGameState() {
  resetAllQuizRecords();
  Bar::resetRecord();
  DontDestroy::instance = nullptr;
  AdManager::bannerView = {};
  BackToMenu::currentSceneIndex = 0;
}

}  // namespace ms::testsupport
