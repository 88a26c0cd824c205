#pragma once
#include <span>
#include <vector>

#include "platform/progress/facts.hpp"

namespace ms::practice {

using progress::Fact;

// What a practice round changed for the child, for its score screen.
struct RoundOutcome {
  std::vector<Fact> nowFluent;      // fluent after the round and not before it
  std::vector<Fact> stillLearning;  // asked and not fluent yet
  bool comeBackTomorrow = false;    // no fact of the round's operations is due any more
};

// From the book's facts before and after the round was recorded, and the
// facts it asked (in order; a fact asked twice counts once).
RoundOutcome roundOutcome(const progress::FactSheet& before, const progress::FactSheet& after,
                          const std::vector<Fact>& asked, std::span<const char> operations);

}  // namespace ms::practice
