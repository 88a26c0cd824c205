#include "menu/quiz_narrator.hpp"

#include "menu/spoken_texts.hpp"
#include "platform/engine/engine.hpp"
#include "quiz/countdown_text.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {

void QuizNarrator::onFrame() {
  const QuizState* q = roundRecord(engine(), level);
  if (!q) return;
  const auto tr = [this](std::string_view english) { return engine().tr(english); };
  const int answered = q->correctAnswers + q->incorrectAnswers;
  if (!started_) {
    // A quiz continued from the menu: only what happens from now on is news.
    started_ = true;
    answered_ = answered;
    right_ = q->correctAnswers;
  }
  if (answered != answered_) {
    const bool right = q->correctAnswers > right_;
    answered_ = answered;
    right_ = q->correctAnswers;
    engine().say(spoken::result(right, q->outcome, tr));
  }
  // Game time stands still through the feedback pause; the next question is
  // news once it runs again.
  const bool open = engine().time().scale() > 0.0f && q->vypis && !q->vypis->empty();
  if (open && saidQuestionAt_ != answered) {
    saidQuestionAt_ = answered;
    countdown_.clear();
    engine().say(spoken::question(*q->vypis, tr));
  }
  const engine::GameObject* shown = countdown.get();
  if (!open || !shown || !shown->shown()) return;
  const std::string seconds = quiz::countdownText(q->timeLeft);
  if (seconds == countdown_) return;
  countdown_ = seconds;
  if (seconds == "5s") engine().say(spoken::secondsLeft(5, tr));
  if (seconds == "0s") engine().say(spoken::secondsLeft(0, tr));
}

}  // namespace ms
