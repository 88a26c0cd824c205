/*
 * Compares each asked fact's fluency before and after the round and sorts it into the score
 * screen's lists. A fact fluent both times goes into neither.
 */
#include "practice/round_outcome.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "practice/round_plan.hpp"

namespace ms::practice {
namespace {

std::map<Fact, bool> fluency(const progress::FactSheet& sheet) {
  std::map<Fact, bool> fluent;
  for (const progress::FactRecord& r : sheet.facts) fluent[r.fact] = r.fluent();
  return fluent;
}

}  // namespace

RoundOutcome roundOutcome(const progress::FactSheet& before, const progress::FactSheet& after,
                          const std::vector<Fact>& asked, std::span<const char> operations) {
  const auto was = fluency(before);
  const auto is = fluency(after);
  RoundOutcome outcome;
  std::set<Fact> seen;
  for (const Fact& f : asked) {
    if (!seen.insert(f).second) continue;
    const auto now = is.find(f);
    // A fact missing from a sheet counts as not fluent, so one first met in this round can still
    // become newly fluent.
    const bool fluentNow = now != is.end() && now->second;
    const auto then = was.find(f);
    const bool fluentBefore = then != was.end() && then->second;
    if (fluentNow && !fluentBefore) outcome.nowFluent.push_back(f);
    if (!fluentNow) outcome.stillLearning.push_back(f);
  }
  // Plans a whole round from the new sheet just to learn whether anything is due; its questions
  // are dropped.
  outcome.comeBackTomorrow = planRound(after, operations).nothingDue;
  return outcome;
}

}  // namespace ms::practice
