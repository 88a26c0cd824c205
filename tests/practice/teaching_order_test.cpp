/*
 * Checks the fixed order in which facts are taught and the wrong answers offered beside them. The
 * order is tested for completeness, for agreement with teachingRank and for its grouping by table
 * or size. The distractor test then walks the same lists, so every fact that can be taught is
 * tried.
 */
#include "practice/teaching_order.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "platform/engine/random.hpp"
#include "practice/distractors.hpp"

namespace ms::practice {
namespace {

// The place in the teaching order of the first table a fact belongs to: 7 x 2
// and 14 / 7 belong to the tables of 2 and 7, and are met with the 2s.
std::size_t tableOf(const Fact& f) {
  static constexpr std::array<int, 11> kTables{0, 1, 2, 10, 5, 3, 4, 9, 6, 7, 8};
  // For a division the first number is the dividend, so the answer stands in as the other factor:
  // 14 / 7 gives 2 at place 2 and 7 at place 9, and the smaller place wins.
  const int other = f.operation == 'x' ? f.first : f.answer();
  const auto at = [](int n) {
    return static_cast<std::size_t>(std::find(kTables.begin(), kTables.end(), n) - kTables.begin());
  };
  return std::min(at(other), at(f.second));
}

TEST(TeachingOrder, EachOperationHoldsItsFactsOnceInTeachingOrder) {
  struct Case {
    char operation;
    std::size_t facts;
  };
  for (const Case c : {Case{'+', 231}, Case{'-', 231}, Case{'x', 121}, Case{'/', 110}}) {
    const auto& order = teachingOrder(c.operation);
    EXPECT_EQ(order.size(), c.facts) << c.operation;
    EXPECT_EQ(std::set<Fact>(order.begin(), order.end()).size(), order.size()) << c.operation;
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(progress::factOf(order[i].text()), order[i]);
      EXPECT_EQ(teachingRank(order[i]), static_cast<int>(i));
    }
  }
  for (const char operation : {'x', '/'}) {
    const auto& order = teachingOrder(operation);
    for (std::size_t i = 1; i < order.size(); ++i) {
      EXPECT_LE(tableOf(order[i - 1]), tableOf(order[i])) << order[i].text();
    }
    // Place 10 is reached when both factors are 8, since any other table would be met earlier.
    EXPECT_EQ(tableOf(order.back()), 10u) << "the 8s come last";
  }
  // Sums: within 10 (66 facts), then the doubles 6 + 6 ... 10 + 10, then the rest.
  const auto& sums = teachingOrder('+');
  // There are 1 + 2 + ... + 11 = 66 ordered pairs with a sum of at most 10, so place 66 is the
  // first double and 66 + 4 = 70 is 10 + 10.
  for (std::size_t i = 0; i < 66; ++i) EXPECT_LE(sums[i].answer(), 10);
  EXPECT_EQ(sums[66], (Fact{'+', 6, 6}));
  EXPECT_EQ(sums[70], (Fact{'+', 10, 10}));
  EXPECT_EQ(teachingOrder('-')[66], (Fact{'-', 12, 6}));
  EXPECT_FALSE(teachingRank({'+', 45, 67}));
  EXPECT_FALSE(teachingRank({'x', 11, 3}));
}

TEST(Distractors, NearDistinctNeverNegativeNeverTheRightAnswerOrAnOperand) {
  engine::SeededRandom random(5);
  for (const char operation : kAllOperations) {
    for (const Fact& fact : teachingOrder(operation)) {
      // The choice is random, so each fact is drawn several times from the one running generator.
      for (int round = 0; round < 4; ++round) {
        const auto faces = distractors(fact, random);
        const std::set<int> distinct(faces.begin(), faces.end());
        EXPECT_EQ(distinct.size(), 3u) << fact.text();
        for (const int face : faces) {
          EXPECT_GE(face, 0) << fact.text();
          EXPECT_NE(face, fact.answer()) << fact.text();
          EXPECT_NE(face, fact.first) << fact.text();
          EXPECT_NE(face, fact.second) << fact.text();
          // The allowed distance grows with the operands: for 3 + 4 it is 10, for 60 / 6 it is 60.
          EXPECT_LE(std::abs(face - fact.answer()), std::max({10, fact.first, fact.second}))
              << fact.text() << " shows " << face;
        }
      }
    }
  }
}

}  // namespace
}  // namespace ms::practice
