#pragma once
#include <optional>
#include <vector>

#include "practice/round_plan.hpp"

namespace ms::practice {

// A practice round as the child plays it: the planned questions, and each
// fact missed brought back once more at least two questions later.
class PracticeRound {
 public:
  static constexpr std::size_t kReturnGap = 2;

  explicit PracticeRound(RoundPlan plan);

  // The fact to ask now; none once the round is over.
  std::optional<Fact> current() const;
  // The answer to the current fact; moves on to the next.
  void answered(bool right);
  bool over() const { return at_ >= questions_.size(); }
  // The questions asked so far and still to come, in order.
  const std::vector<PlannedQuestion>& questions() const { return questions_; }
  bool nothingDue() const { return nothingDue_; }

 private:
  std::vector<PlannedQuestion> questions_;
  std::vector<bool> returned_;  // by question: a second try already
  std::size_t at_ = 0;
  bool nothingDue_ = false;
};

}  // namespace ms::practice
