#include "menu/score.hpp"

#include <string>

#include "intro/ad_manager.hpp"
#include "menu/spoken_texts.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "quiz/answer_capture.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {
namespace {

// 1 to 3 name a level's record; anything else names none.
const QuizState* shownRecord(engine::Engine& game) {
  return quizRecord(game, game.settings().read(keys::kLastLevel));
}

}  // namespace

void Score::Operations() {
  if (const QuizState* q = shownRecord(engine())) {
    cor = q->correctAnswers;
    incor = q->incorrectAnswers;
  }
}

// The quiz just finished goes into the progress book once, as the screen opens.
void Score::keepInProgressBook(QuizState& q) {
  if (q.answered.empty()) return;
  engine().journal().record(
      quiz::bookRow(quiz::finishedQuiz(q, engine().settings().read(keys::kLastLevel))));
  q.answered.clear();
}

void Score::onStart() {
  Operations();
  QuizState* q = quizRecord(engine(), engine().settings().read(keys::kLastLevel));
  if (!q) return;  // the texts keep what the scene gave them
  keepInProgressBook(*q);
  txtcor.setText(std::to_string(q->correctAnswers));
  txtincor.setText(std::to_string(q->incorrectAnswers));
  if (q->text) txtdif.setText(engine().tr(*q->text));
  const auto tr = [this](std::string_view english) { return engine().tr(english); };
  engine().say(
      spoken::score(engine().tr(q->text.value_or("")), q->correctAnswers, q->incorrectAnswers, tr));
}

void Score::onFrame() {
  const engine::GameObject* b = back.get();
  if (!b || !b->button() || b->button()->interactable()) return;
  settings::SettingsStore& store = engine().settings();
  store.write(keys::kLastLevel, 0);
  store.write(keys::kResume, 0);
  engine().ads().destroy(AdManager::bannerView(engine()));  // a gone banner is ignored
}

}  // namespace ms
