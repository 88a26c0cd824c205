#pragma once
#include "platform/engine/engine.hpp"
#include "quiz/level_rules.hpp"
#include "quiz/quiz_controller.hpp"

namespace ms {

// The quiz scene of a level ("Play1", "Play2", "Play3"): title, prompt, three
// answer slots with their reveal copies and markers, countdown and bar,
// counters, the two sounds and the Menu button. Returns the scene's
// controller, whose question source a caller may change before the first frame.
QuizController& buildQuizScene(engine::Engine& e, const quiz::LevelRules& level);

// A practice round on the same screen: the practice source's questions, no
// countdown number or bar, its own score screen, and a Menu button that
// leaves the round (there is nothing to continue).
void buildPracticeScene(engine::Engine& e);

}  // namespace ms
