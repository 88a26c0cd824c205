#pragma once
#include <span>
#include <vector>

#include "platform/progress/facts.hpp"

namespace ms::practice {

using progress::Fact;
using progress::FactSheet;

inline constexpr int kRoundQuestions = 10;
inline constexpr int kNewFactsPerRound = 3;

struct PlannedQuestion {
  enum class Kind {
    Due,     // a known fact whose day has come
    New,     // a fact the child meets for the first time
    Known,   // a known fact not yet due, to place the others among
    Repeat,  // a fact of this round again: the book knows too few to fill it
  };
  Fact fact;
  Kind kind = Kind::Due;
  friend bool operator==(const PlannedQuestion&, const PlannedQuestion&) = default;
};

struct RoundPlan {
  std::vector<PlannedQuestion> questions;
  bool nothingDue = false;       // every known fact of the round's operations waits for a later day
  int outsideTeachingOrder = 0;  // known facts practice does not draw (a quiz's 45 + 67)
};

// The ten questions of a practice round of `operations`: the facts due first
// (box 1 first, the most recently missed first), then at most three new facts
// in teaching order, never two new ones in a row and each after a known one,
// then known facts not yet due, lightest box first.
RoundPlan planRound(const FactSheet& sheet, std::span<const char> operations);

}  // namespace ms::practice
