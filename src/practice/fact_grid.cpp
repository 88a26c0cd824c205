/*
 * Turns a cell of the grid into a fact, and the book's record of a fact into a state and a mark.
 */
#include "practice/fact_grid.hpp"

#include "practice/teaching_order.hpp"

namespace ms::practice {

GridShape gridShape(char operation) {
  switch (operation) {
    case '+':
    case '-':
      return {21, 21};
    case 'x':
      return {11, 11};
    case '/':
      return {10, 11};
    default:
      return {};
  }
}

int rowNumber(char operation, int row) {
  return operation == '/' ? row + 1 : row;
}

std::optional<Fact> factAt(char operation, int row, int column) {
  const GridShape shape = gridShape(operation);
  if (row < 0 || column < 0 || row >= shape.rows || column >= shape.columns) return std::nullopt;
  Fact fact{operation, row, column};
  // The row gives the divisor and the column the quotient, so row 2, column 4 is 12 / 3.
  if (operation == '/') fact = {'/', rowNumber('/', row) * column, rowNumber('/', row)};
  // Leaves blank what practice does not teach: 15 + 10 passes 20, and 3 - 5 falls below 0.
  if (!teachingRank(fact)) return std::nullopt;
  return fact;
}

FactState stateOf(const progress::FactRecord* record) {
  // A record with no question asked counts the same as no record.
  if (!record || record->asked == 0) return FactState::NotSeen;
  return record->fluent() ? FactState::Fluent : FactState::Learning;
}

std::string cellMark(FactState state, const Fact& fact) {
  switch (state) {
    case FactState::NotSeen:
      return {};
    case FactState::Learning:
      return "?";
    case FactState::Fluent:
      return std::to_string(fact.answer());
  }
  return {};
}

}  // namespace ms::practice
