#pragma once
#include "platform/engine/engine.hpp"

namespace ms {

// "PracticeScore": a practice round's counts, its new fluent facts with a
// star each, the facts still being learned, and Back to the menu.
void buildPracticeScoreScene(engine::Engine& e);

}  // namespace ms
