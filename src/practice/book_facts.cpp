/*
 * Reads the book one operation at a time, each read bounded by the largest numbers in that
 * operation's teaching order, and joins the answers into one sheet.
 */
#include "practice/book_facts.hpp"

#include <algorithm>

#include "practice/teaching_order.hpp"

namespace ms::practice {

progress::FactSheet teachingFacts(progress::Journal& book, std::span<const char> operations) {
  progress::FactSheet sheet;
  for (const char operation : operations) {
    progress::FactBounds bounds{0, 0};
    for (const Fact& f : teachingOrder(operation)) {
      bounds.largestFirst = std::max(bounds.largestFirst, f.first);
      bounds.largestSecond = std::max(bounds.largestSecond, f.second);
    }
    progress::FactSheet one = book.facts(operation, bounds);
    // Each read overwrites the time, so the sheet keeps that of the last.
    sheet.now = one.now;
    sheet.unreadable += one.unreadable;
    sheet.facts.insert(sheet.facts.end(), one.facts.begin(), one.facts.end());
  }
  return sheet;
}

}  // namespace ms::practice
