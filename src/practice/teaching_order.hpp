#pragma once
#include <optional>
#include <span>
#include <vector>

#include "platform/progress/facts.hpp"

// The facts practice teaches, in the order a child meets them.
namespace ms::practice {

using progress::Fact;

// + and -: within 10 first, then the doubles (and halves), then within 20.
// x and /: the tables of 0, 1, 2, 10, 5, then 3, 4, 9, then 6, 7, 8, up to 10
// times (division has no table of 0: nothing is divided by 0).
const std::vector<Fact>& teachingOrder(char operation);
// The place of a fact in its operation's order; none for a fact outside it
// (a Medium or Hard quiz's 45 + 67).
std::optional<int> teachingRank(const Fact& fact);

// The four operations in the order the menu shows them.
inline constexpr char kAllOperations[] = {'+', '-', 'x', '/'};
// The operations of a book's operation name: one, or all four for "mix".
std::span<const char> operationsOf(char sign);

}  // namespace ms::practice
