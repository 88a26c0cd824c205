// The numbers each level asks about, over many seeded questions: every
// operand stays inside the level's written range and the range's ends come
// up, so a level can be made neither harder nor easier by a slipped bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>

#include "names/settings_keys.hpp"
#include "platform/engine/random.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/question_generator.hpp"

namespace ms {
namespace {

constexpr int kCalls = 50000;

struct Span {
  int lo, hi;  // inclusive
};

// The operands as the prompt shows them (after a subtraction's exchange and
// a division's redraw), with the values that must come up at each end.
struct OperandRanges {
  int level;
  std::string_view key;
  const char* name;
  Span first;      // every first operand lies here...
  Span firstSeen;  // ...and the smallest and largest seen reach these
  Span second;
  Span secondSeen;
};

// Easy: first 0-8, second = first + 0-8, wrapped above 9, so 1-9.
// Medium: first 0-98, second 0-8 (a both-zero pair is redrawn as at Easy
// without the wrap, so up to 16); the mix multiplies fresh pairs 0-8 x 0-98
// or 0-98 x 0-8. Hard: both 0-98. Division redraws dividend and divisor
// from Easy 0-8 / 1-8, Medium 0-98 / 1-8, Hard 0-98 / 1-98.
constexpr OperandRanges kCases[] = {
    {1, keys::kPlus, "EasyPlus", {0, 8}, {0, 8}, {1, 9}, {1, 9}},
    {1, keys::kMinus, "EasyMinus", {1, 9}, {1, 9}, {0, 8}, {0, 8}},
    {1, keys::kTimes, "EasyTimes", {0, 8}, {0, 8}, {1, 9}, {1, 9}},
    {1, keys::kDivide, "EasyDivide", {0, 8}, {0, 8}, {1, 8}, {1, 8}},
    {1, keys::kAll, "EasyMix", {0, 9}, {0, 9}, {0, 9}, {0, 9}},
    {2, keys::kPlus, "MediumPlus", {0, 98}, {0, 98}, {0, 16}, {0, 8}},
    {2, keys::kMinus, "MediumMinus", {1, 98}, {1, 98}, {0, 8}, {0, 8}},
    {2, keys::kTimes, "MediumTimes", {0, 98}, {0, 98}, {0, 16}, {0, 8}},
    {2, keys::kDivide, "MediumDivide", {0, 98}, {0, 98}, {1, 8}, {1, 8}},
    {2, keys::kAll, "MediumMix", {0, 98}, {0, 98}, {0, 98}, {0, 98}},
    {3, keys::kPlus, "HardPlus", {0, 98}, {0, 98}, {0, 98}, {0, 98}},
    {3, keys::kMinus, "HardMinus", {1, 98}, {1, 98}, {0, 98}, {0, 97}},
    {3, keys::kTimes, "HardTimes", {0, 98}, {0, 98}, {0, 98}, {0, 98}},
    {3, keys::kDivide, "HardDivide", {0, 98}, {0, 98}, {1, 98}, {1, 98}},
    {3, keys::kAll, "HardMix", {0, 98}, {0, 98}, {0, 98}, {0, 98}},
};

void PrintTo(const OperandRanges& c, std::ostream* os) {
  *os << c.name;
}

void generate(int level, QuizState& q, const settings::SettingsStore& store,
              engine::RandomSource& random) {
  quiz::generateQuestion(*quiz::levelRules(level), q, store, random);
}

class QuizOperandRanges : public ::testing::TestWithParam<OperandRanges> {};

TEST_P(QuizOperandRanges, StayInsideTheLevelsRangeAndReachItsEnds) {
  const OperandRanges& c = GetParam();
  settings::MemoryStore store;
  store.write(c.key, 1);
  engine::SeededRandom random(7u + static_cast<unsigned>(c.level));
  Span firstSeen{INT_MAX, INT_MIN};
  Span secondSeen{INT_MAX, INT_MIN};

  for (int call = 0; call < kCalls; ++call) {
    QuizState q;
    generate(c.level, q, store, random);
    ASSERT_GE(q.first_value, c.first.lo) << *q.vypis;
    ASSERT_LE(q.first_value, c.first.hi) << *q.vypis;
    ASSERT_GE(q.second_value, c.second.lo) << *q.vypis;
    ASSERT_LE(q.second_value, c.second.hi) << *q.vypis;
    firstSeen = {std::min(firstSeen.lo, q.first_value), std::max(firstSeen.hi, q.first_value)};
    secondSeen = {std::min(secondSeen.lo, q.second_value), std::max(secondSeen.hi, q.second_value)};
  }
  EXPECT_LE(firstSeen.lo, c.firstSeen.lo);
  EXPECT_GE(firstSeen.hi, c.firstSeen.hi);
  EXPECT_LE(secondSeen.lo, c.secondSeen.lo);
  EXPECT_GE(secondSeen.hi, c.secondSeen.hi);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelAndOperation, QuizOperandRanges, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ms
