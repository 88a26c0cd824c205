/*
 * Drives the whole game headlessly for the scene tests: launch builds the harness, and the other
 * helpers step its frames and tap objects by name. Answers are picked from the running quiz's own
 * record, so a quiz must be open before a slot is asked for.
 */
#include "game_fixture.hpp"

#include "audio/dont_destroy.hpp"
#include "intro/ad_manager.hpp"
#include "menu/back_to_menu.hpp"
#include "names/build_list.hpp"
#include "quiz/bar.hpp"
#include "quiz/quiz_controller.hpp"
#include "scenes/game_scenes.hpp"
#include "support/answer_layout_table.hpp"

namespace ms::test {

void GameFixture::launch(headless::HeadlessMedia::VideoPlan plan) {
  settings::SettingsStore& settings =
      children ? *children : static_cast<settings::SettingsStore&>(store);
  // On a relaunch the new harness is built before the old one is destroyed.
  h = std::make_unique<headless::Harness>(gameScenes(), settings, random, journal, children);
  h->media().setVideoPlan(std::move(plan));
}

bool GameFixture::runUntilScene(int index, double seconds) {
  for (double t = 0; t < seconds; t += 1.0 / 60.0) {
    h->step();
    // A scene counts only once no load is pending; even an already active one costs a frame.
    if (scene() == index && !h->engine().loadPending()) return true;
  }
  return false;
}

void GameFixture::toMainMenu() {
  if (!h) launch();
  ASSERT_TRUE(runUntilScene(build::kMainMenu));
  h->step();  // the refresh writes the default choice; it shows from the next frame
  h->step();
}

void GameFixture::tapShown(const std::string& name) {
  // A failed assertion leaves only this helper; the caller carries on.
  ASSERT_TRUE(h->shown(name)) << name << " is not on screen";
  h->tap(name);
}

void GameFixture::startQuiz(const std::string& level, const std::string& operation) {
  tapShown(level);
  tapShown(operation);
  h->step();
  // The operation was chosen by its own tap, so the "_plus" button serves "btn_divide" too.
  const std::string play = level == "easy"     ? "play1_plus"
                           : level == "medium" ? "play2_plus"
                                               : "play3_plus";
  tapShown(play);
  h->step();  // the quiz scene loads and draws its first question
  h->step();
}

namespace {
std::string slotAt(int level, int index) {
  return std::string(testsupport::answerLayouts(level)[static_cast<std::size_t>(index)]);
}
}  // namespace

std::string GameFixture::rightSlot(int level) const {
  return slotAt(level, record(level)->randomInstance);
}

std::string GameFixture::wrongSlot(int level) const {
  // Right "3" gives "1"; right "1" gives "2".
  return rightSlot(level) == "1" ? "2" : "1";
}

void GameFixture::answer(int level, bool right) {
  tapShown(right ? rightSlot(level) : wrongSlot(level));
  h->run(1.1);
}

}  // namespace ms::test
