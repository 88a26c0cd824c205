#pragma once
#include <optional>
#include <string>

#include "platform/progress/facts.hpp"

// The parents' grid of an operation's facts: where each fact stands and how
// its cell is marked, so the state reads without its colour.
namespace ms::practice {

using progress::Fact;

enum class FactState { NotSeen, Learning, Fluent };

struct GridShape {
  int rows = 0;
  int columns = 0;
};

// + and -: 0..20 by 0..20 (a triangle of it); x: 0..10 by 0..10; /: divisor
// 1..10 by quotient 0..10.
GridShape gridShape(char operation);
// The fact of the teaching order in that cell; none where the grid is empty.
std::optional<Fact> factAt(char operation, int row, int column);
// The label of a row or column: the first number for + - x, the divisor
// (rows) and the quotient (columns) for /.
int rowNumber(char operation, int row);

FactState stateOf(const progress::FactRecord* record);
// What a cell shows: nothing (not seen), "?" (learning) or the answer (fluent).
std::string cellMark(FactState state, const Fact& fact);

}  // namespace ms::practice
