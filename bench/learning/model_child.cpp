/*
 * Answers questions from a forgetting curve kept for each fact: the chance of recall halves with
 * every half-life since the last try, and the answer then adjusts that half-life for the next one.
 */
#include "model_child.hpp"

#include <algorithm>
#include <cmath>

namespace ms::learning {

ModelAnswer ModelChild::answer(const progress::Fact& fact, double day) {
  Memory& m = memory_[fact];
  const bool met = m.halfLifeDays > 0;
  const double recall = met ? std::exp2(-(day - m.lastDay) / m.halfLifeDays) : 0.0;
  ModelAnswer a;
  if (uniform(0, 1) < recall) {
    a.right = true;
    const double speed = std::exp(-m.halfLifeDays / p_.recallSpeedHalfLifeDays);
    a.seconds = static_cast<float>((p_.recallSecondsFloor + p_.recallSecondsSpan * speed) *
                                   uniform(0.85, 1.15));
    // Longer gaps teach more: at recall 0.5 the default factor is 1.3 + 2.5 * 0.5 = 2.55, against
    // 1.3 just after a try.
    m.halfLifeDays *= p_.massedGrowth + p_.spacedGrowth * (1 - recall);
  } else {
    a.right = uniform(0, 1) < p_.computeRight;
    a.seconds = static_cast<float>(uniform(p_.computeSecondsFrom, p_.computeSecondsTo));
    if (!met) {
      m.halfLifeDays = p_.firstHalfLifeDays;
    } else if (a.right) {
      m.halfLifeDays *= p_.computeGrowth;
    } else {
      m.halfLifeDays = std::max(p_.smallestHalfLifeDays, m.halfLifeDays * p_.wrongShrink);
    }
  }
  m.lastDay = day;
  return a;
}

}  // namespace ms::learning
