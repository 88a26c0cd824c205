#pragma once
#include "menu/progress_screen.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

// The progress screen's chart: one row per operation of its last 30
// quizzes, each bar with its right answers over it and its level's mark
// under it, and the legend of the marks.
void addProgressChart(engine::Engine& e, ProgressScreen& screen);

}  // namespace ms
