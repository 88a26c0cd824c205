#include "menu/score.hpp"

#include <string>

#include "intro/ad_manager.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {
namespace {

// 1 to 3 name a level's record; anything else names none.
const QuizState* shownRecord(settings::SettingsStore& store) {
  return quizRecord(store.read(keys::kLastLevel));
}

}  // namespace

void Score::Operations() {
  if (const QuizState* q = shownRecord(engine().settings())) {
    cor = q->correctAnswers;
    incor = q->incorrectAnswers;
  }
}

void Score::onStart() {
  Operations();
  const QuizState* q = shownRecord(engine().settings());
  if (!q) return;  // the texts keep what the scene gave them
  txtcor.setText(std::to_string(q->correctAnswers));
  txtincor.setText(std::to_string(q->incorrectAnswers));
  if (q->text) txtdif.setText(*q->text);
}

void Score::onFrame() {
  const engine::GameObject* b = back.get();
  if (!b || !b->button() || b->button()->interactable()) return;
  settings::SettingsStore& store = engine().settings();
  store.write(keys::kLastLevel, 0);
  store.write(keys::kResume, 0);
  engine().ads().destroy(AdManager::bannerView);  // a gone banner is ignored
}

}  // namespace ms
