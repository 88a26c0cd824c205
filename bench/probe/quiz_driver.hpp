#pragma once
#include <cstdint>

#include "child.hpp"
#include "game_input.hpp"

namespace ms::bench {

struct PauseTotals {
  int pauses = 0;
  double wallSeconds = 0;
  std::uint64_t cpu = 0;
};

// In a quiz that has just opened: answers each question as it opens and sums
// the CPU the game uses while its time stands still, until the score screen
// opens. False (said on stderr) when it never does.
bool playQuiz(Child& child, const GameInput& input, PauseTotals& totals);

}  // namespace ms::bench
