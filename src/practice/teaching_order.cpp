/*
 * Builds one ordered list of facts per operation and, from those lists, the rank of each fact, so
 * the two agree. Both are built at first use and kept until the program ends, so the references
 * handed out stay valid.
 */
#include "practice/teaching_order.hpp"

#include <array>
#include <map>
#include <set>

namespace ms::practice {
namespace {

constexpr int kLargestSum = 20;
constexpr int kLargestTimes = 10;
constexpr std::array<int, 11> kTables{0, 1, 2, 10, 5, 3, 4, 9, 6, 7, 8};

// The sums (or differences, as whole - part) within `limit`, smallest first.
void addWithin(std::vector<Fact>& order, std::set<Fact>& seen, char operation, int limit,
               bool doublesOnly) {
  // A whole of 2 gives 0 + 2, 1 + 1, 2 + 0, or 2 - 0, 2 - 1, 2 - 2; no difference falls below 0.
  for (int whole = 0; whole <= limit; ++whole) {
    for (int part = 0; part <= whole; ++part) {
      if (doublesOnly && part * 2 != whole) continue;
      const Fact fact = operation == '+' ? Fact{'+', part, whole - part} : Fact{'-', whole, part};
      if (seen.insert(fact).second) order.push_back(fact);
    }
  }
}

std::vector<Fact> sumsOrDifferences(char operation) {
  std::vector<Fact> order;
  std::set<Fact> seen;
  // The passes overlap and share `seen`, so each adds only what is still missing: 66 facts, then
  // the doubles from 12 to 20, then the other 160.
  addWithin(order, seen, operation, 10, false);
  addWithin(order, seen, operation, kLargestSum, true);
  addWithin(order, seen, operation, kLargestSum, false);
  return order;
}

std::vector<Fact> tables(char operation) {
  std::vector<Fact> order;
  std::set<Fact> seen;
  auto add = [&](const Fact& fact) {
    if (seen.insert(fact).second) order.push_back(fact);
  };
  for (const int table : kTables) {
    for (int n = 0; n <= kLargestTimes; ++n) {
      if (operation == 'x') {
        // Both ways round are taught together: table 2 at n = 3 adds 2 x 3, then 3 x 2.
        add({'x', table, n});
        add({'x', n, table});
      } else {
        // The same step gives 6 / 2 and 6 / 3; the checks keep 0 from being a divisor.
        if (table != 0) add({'/', table * n, table});
        if (n != 0) add({'/', table * n, n});
      }
    }
  }
  return order;
}

const std::map<char, std::vector<Fact>>& orders() {
  static const std::map<char, std::vector<Fact>> all{{'+', sumsOrDifferences('+')},
                                                     {'-', sumsOrDifferences('-')},
                                                     {'x', tables('x')},
                                                     {'/', tables('/')}};
  return all;
}

const std::map<Fact, int>& ranks() {
  static const std::map<Fact, int> all = [] {
    std::map<Fact, int> r;
    for (const auto& [operation, order] : orders()) {
      for (std::size_t i = 0; i < order.size(); ++i) r.emplace(order[i], static_cast<int>(i));
    }
    return r;
  }();
  return all;
}

}  // namespace

const std::vector<Fact>& teachingOrder(char operation) {
  static const std::vector<Fact> none;
  const auto it = orders().find(operation);
  return it == orders().end() ? none : it->second;
}

std::optional<int> teachingRank(const Fact& fact) {
  const auto it = ranks().find(fact);
  if (it == ranks().end()) return std::nullopt;
  return it->second;
}

std::span<const char> operationsOf(char sign) {
  // By reference, because the span returned points at the element itself; a copy would be gone
  // after the return.
  for (const char& operation : kAllOperations) {
    if (operation == sign) return {&operation, 1};
  }
  return kAllOperations;
}

}  // namespace ms::practice
