#include "practice/practice_round.hpp"

#include <algorithm>

namespace ms::practice {

PracticeRound::PracticeRound(RoundPlan plan)
    : questions_(std::move(plan.questions)),
      returned_(questions_.size(), false),
      nothingDue_(plan.nothingDue) {}

std::optional<Fact> PracticeRound::current() const {
  if (over()) return std::nullopt;
  return questions_[at_].fact;
}

void PracticeRound::answered(bool right) {
  if (over()) return;
  const std::size_t missed = at_++;
  if (right || returned_[missed]) return;
  // Back once more, at least kReturnGap questions later; near the end of the
  // round another of its facts goes between, so it never comes straight back.
  std::size_t place = missed + kReturnGap;
  const Fact fact = questions_[missed].fact;
  const auto other = std::find_if(questions_.begin(), questions_.end(),
                                  [&](const PlannedQuestion& q) { return q.fact != fact; });
  if (place > questions_.size() && other != questions_.end()) {
    const Fact between = other->fact;
    questions_.push_back({between, PlannedQuestion::Kind::Repeat});
    returned_.push_back(true);
  }
  place = std::min(place, questions_.size());
  questions_.insert(questions_.begin() + static_cast<std::ptrdiff_t>(place),
                    {fact, PlannedQuestion::Kind::Repeat});
  returned_.insert(returned_.begin() + static_cast<std::ptrdiff_t>(place), true);
}

}  // namespace ms::practice
