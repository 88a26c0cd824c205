#pragma once
#include <array>

#include "platform/engine/random.hpp"
#include "platform/progress/facts.hpp"

namespace ms::practice {

// Three wrong answers for a fact, as the quiz's slots show them: near the
// right one (a neighbouring sum, the next row of a table), all different, none
// below 0, and none that is one of the fact's own numbers, which a child could
// pick by sight.
std::array<int, 3> distractors(const progress::Fact& fact, engine::RandomSource& random);

}  // namespace ms::practice
