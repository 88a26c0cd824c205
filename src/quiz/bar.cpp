/*
 * Copies the level record's countdown into the shared bar record each frame and draws it as a
 * share of the full length.
 */
#include "quiz/bar.hpp"

#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {

BarRecord& Bar::record(engine::Engine& game) {
  return game.context().get<BarRecord>();
}

void Bar::onStart() {
  record(engine()).bar = gameObject();
}

void Bar::onFrame() {
  const QuizState* source = quizRecord(engine(), engine().settings().read(keys::kBarLevel));
  if (!source) return;  // no quiz scene has started yet
  BarRecord& r = record(engine());
  if (r.timeLeft <= 0.0f) {
    engine().log().debug("Cas vyprsal");
    return;
  }
  // With 6 seconds on the quiz's clock, a 0.5 second frame and a length of 10, the fill is 0.55.
  r.timeLeft = source->timeLeft - engine().time().delta();
  if (engine::GameObject* shown = r.bar.get(); shown && shown->image()) {
    shown->image()->setFill(r.timeLeft / r.time);
  }
}

}  // namespace ms
