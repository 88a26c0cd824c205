/*
 * Draws the score's stars and animates them into place. onStart picks the images from the last
 * level's record, notes each resting position and shifts the star off it. onFrame then moves the
 * stars back by elapsed time until all have arrived, after which it does nothing.
 */
#include "menu/score_stars.hpp"

#include <algorithm>
#include <cmath>

#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {

int ScoreStars::starsFor(int rightAnswers) {
  if (rightAnswers >= 9) return 3;
  if (rightAnswers >= 6) return 2;
  return rightAnswers >= 1 ? 1 : 0;
}

void ScoreStars::onStart() {
  const QuizState* q = quizRecord(engine(), engine().settings().read(keys::kLastLevel));
  // Without a record the score counts as 0, which shows three empty outlines.
  earned_ = starsFor(q ? q->correctAnswers : 0);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    engine::GameObject* star = stars[i].get();
    if (!star) continue;
    star->look.image = static_cast<int>(i) < earned_ ? "star.png" : "star-empty.png";
    // Saved before the shift, because onFrame works out each position from it rather than from the
    // last frame's.
    restY_[i] = star->rect.y;
    star->rect.y += kRisePixels;
  }
  engine().touch();
}

// Real time: the rise is the same whatever the time scale says.
void ScoreStars::onFrame() {
  if (settled_) return;
  age_ += engine().time().realDelta();
  settled_ = true;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    engine::GameObject* star = stars[i].get();
    if (!star) continue;
    // The third star waits 0.24 s and arrives at 0.59 s; the clamp holds it still before and
    // after.
    const float t =
        std::clamp((age_ - kStagger * static_cast<float>(i)) / kRiseSeconds, 0.0f, 1.0f);
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // quick, then gently into place
    // Halfway through its time, t = 0.5 gives eased = 0.75, leaving 10 of the 40 pixels.
    star->rect.y = restY_[i] + static_cast<int>(std::lround(kRisePixels * (1.0f - eased)));
    settled_ = settled_ && t >= 1.0f;
  }
  engine().touch();
}

}  // namespace ms
