// The question generator with scripted draws: every level and operation, every
// random-mode draw, and the redraw, wrap and exchange rules.
#include "quiz/question_generator.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "names/settings_keys.hpp"
#include "platform/engine/random.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

// Runs the generator against tables of scripted draws and compares every field it writes with a
// hand-worked row. Three tables feed one parameterised test: single operations, random mode, and
// special cases such as redraws and competing keys. A row gives the level, the stored keys and the
// exact draws; the test loads them into a store and a scripted random source, presets the
// QuizState, generates once and compares. Draw order is part of what is tested, so a generator
// that draws more, less or in another order breaks rows even if its questions are still valid.
void generate(int level, QuizState& q, const settings::SettingsStore& store,
              engine::RandomSource& random) {
  quiz::generateQuestion(*quiz::levelRules(level), q, store, random);
}

constexpr int kTempBefore = 77;  // left alone unless a subtraction exchanges
constexpr int kOperBefore = 99;  // left alone outside random mode

// One row of a table: level, stored keys and draws go in, the other fields are what the QuizState
// must hold afterwards.
struct Case {
  std::string name;
  int level;
  std::vector<std::pair<std::string_view, int>> keys;
  // Raw draws in the order they are taken, not operands: at level 1 the second one is an increment
  // on the first, and redraws follow in the same list.
  std::vector<int> draws;
  int first, second, outcome, instance, instance2, instance3;
  std::string prompt, title;
  // After an exchange this is the larger operand, as 8 for draws {3, 5} at level 1, where 3 - 8
  // becomes 8 - 3. Rows without an exchange leave the default.
  int temp = kTempBefore;
  int oper = kOperBefore;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name for a
// parameter instead of its bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// The value has to be 1: the OnlyOneCountsAsChosen row shows that a stored 2 does not select an
// operation.
std::vector<std::pair<std::string_view, int>> only(std::string_view key) {
  return {{key, 1}};
}

// clang-format off
const std::vector<Case>& singleOperationCases() {
  using namespace keys;
  // The wrap takes off 9: {7, 6} gives 13 and then 4, {2, 8} gives 10 and then 1. A both-zero
  // redraw adds its increment at every level, so {0, 0, 3, 4} ends as 3 and 7 at level 2. A
  // division redraw takes the divisor as drawn: {2, 2, 6, 3} first gives 2 / 4, which is not
  // exact, then 6 / 3. The distractors are fixed offsets from the answer, in field order: +1, -1,
  // +2 for sums, +1, +2, -1 for differences, +1, -1, +5 for quotients.
  static const std::vector<Case> cases{
      // name, level, keys, draws, first, second, outcome, instance, instance2, instance3, prompt, title[, temp]
      // Level 1: second = first + increment, wrapped at 10 or more.
      {"L1Addition",             1, only(kPlus),   {3, 4},       3, 7, 10, 11, 9, 12,  "3 + 7 = ", "Addition - Easy"},
      {"L1WrapRule",             1, only(kPlus),   {7, 6},       7, 4, 11, 12, 10, 13, "7 + 4 = ", "Addition - Easy"},
      {"L1WrapAtTen",            1, only(kPlus),   {2, 8},       2, 1, 3, 4, 2, 5,     "2 + 1 = ", "Addition - Easy"},
      {"L1NoWrapAtNine",         1, only(kPlus),   {1, 8},       1, 9, 10, 11, 9, 12,  "1 + 9 = ", "Addition - Easy"},
      {"L1EqualOperands",        1, only(kPlus),   {7, 0},       7, 7, 14, 15, 13, 16, "7 + 7 = ", "Addition - Easy"},
      {"L1BothZeroRedraw",       1, only(kPlus),   {0, 0, 2, 3}, 2, 5, 7, 8, 6, 9,     "2 + 5 = ", "Addition - Easy"},
      {"L1SubtractionExchange",  1, only(kMinus),  {3, 5},       8, 3, 5, 6, 7, 4,     "8 - 3 = ", "Substraction - Easy", 8},
      {"L1SubtractionAfterWrap", 1, only(kMinus),  {7, 6},       7, 4, 3, 4, 5, 2,     "7 - 4 = ", "Substraction - Easy"},
      {"L1SubtractionEqual",     1, only(kMinus),  {4, 0},       4, 4, 0, 1, 2, -1,    "4 - 4 = ", "Substraction - Easy"},
      {"L1Multiplication",       1, only(kTimes),  {3, 4},       3, 7, 21, 26, 22, 23, "3 * 7 = ", "Multiplication - Easy"},
      {"L1DivisionRedraw",       1, only(kDivide), {2, 2, 6, 3}, 6, 3, 2, 3, 1, 7,     "6 / 3 = ", "Divide - Easy"},
      {"L1DivisionEvenAtOnce",   1, only(kDivide), {6, 6},       6, 3, 2, 3, 1, 7,     "6 / 3 = ", "Divide - Easy"},
      {"L1DivisionDividendZero", 1, only(kDivide), {0, 4},       0, 4, 0, 1, -1, 5,    "0 / 4 = ", "Divide - Easy"},
      // Level 2: first from [0, 99), second from [0, 9); no wrap.
      {"L2AdditionSecondZero",       2, only(kPlus),   {45, 0},               45, 0, 45, 46, 44, 47,  "45 + 0 = ", "Addition - Medium"},
      {"L2BothZeroRedraw",           2, only(kPlus),   {0, 0, 3, 4},          3, 7, 10, 11, 9, 12,    "3 + 7 = ",  "Addition - Medium"},
      {"L2SubtractionExchange",      2, only(kMinus),  {5, 8},                8, 5, 3, 4, 5, 2,       "8 - 5 = ",  "Substraction - Medium", 8},
      {"L2Multiplication",           2, only(kTimes),  {12, 8},               12, 8, 96, 101, 106, 98, "12 * 8 = ", "Multiplication - Medium"},
      {"L2DivisionByZeroRedrawn",    2, only(kDivide), {45, 0, 45, 5},        45, 5, 9, 10, 8, 14,    "45 / 5 = ", "Divide - Medium"},
      {"L2DivisionRedrawsUntilEven", 2, only(kDivide), {10, 3, 7, 2, 14, 7},  14, 7, 2, 3, 1, 7,      "14 / 7 = ", "Divide - Medium"},
      // Level 3: both operands from [0, 99).
      {"L3Addition",              3, only(kPlus),   {50, 49},            50, 49, 99, 100, 98, 101,  "50 + 49 = ", "Addition - Hard"},
      {"L3BothZeroRedrawTwice",   3, only(kPlus),   {0, 0, 0, 0, 5, 1},  5, 6, 11, 12, 10, 13,      "5 + 6 = ",   "Addition - Hard"},
      {"L3SubtractionExchange",   3, only(kMinus),  {20, 70},            70, 20, 50, 51, 52, 49,    "70 - 20 = ", "Substraction - Hard", 70},
      {"L3Multiplication",        3, only(kTimes),  {12, 11},            12, 11, 132, 137, 142, 134, "12 * 11 = ", "Multiplication - Hard"},
      {"L3DivisionByZeroRedrawn", 3, only(kDivide), {30, 0, 44, 11},     44, 11, 4, 5, 3, 9,        "44 / 11 = ", "Divide - Hard"},
      {"L3DivisionDividendZero",  3, only(kDivide), {0, 7},              0, 7, 0, 1, -1, 5,         "0 / 7 = ",   "Divide - Hard"},
  };
  // The table is a function-local static, so the returned reference stays valid for the whole run.
  return cases;
}

// One row per level and `oper`. The operand draw is the same for every row of
// a level and suits all four operations: level 1 {6, 6} gives 6 and 12,
// wrapped to 3; level 2 {84, 4}; level 3 {96, 12}. Level 2's products draw
// fresh operands: A = {7, 12}, B = {20, 3}.
struct RandomRow {
  // In the rows `oper` modulo 4 gives the operation: 0 adds, 1 subtracts, 2 multiplies, 3 divides.
  // All twelve values are still listed, because equal operations can differ in detail: at level 1,
  // `oper` 10 has 21 as its last distractor where 2 and 6 have 20.
  int level, oper;
  // Extra draws taken after `oper`; empty except for the level 2 products.
  std::vector<int> fresh;
  // Also the source of the expected operands, which are parsed out of it below.
  std::string prompt;
  int outcome, instance, instance2, instance3;
};

// Expands the compact rows into full cases once, on the first call, by running a lambda in the
// static's initialiser.
const std::vector<Case>& randomModeCases() {
  static const std::vector<Case> cases = [] {
    // Levels 1 and 3 use other distractor offsets here than in single-operation mode: the level 3
    // sum 108 gets 109, 110, 111, where a single sum gets +1, -1, +2. Level 2 keeps the offsets of
    // its single operations.
    const std::vector<RandomRow> rows{
        {1, 0,  {},       "6 + 3 = ",   9,    10,   11,   12},
        {1, 1,  {},       "6 - 3 = ",   3,    4,    5,    6},
        {1, 2,  {},       "6 * 3 = ",   18,   19,   23,   20},
        {1, 3,  {},       "6 / 3 = ",   2,    3,    7,    5},
        {1, 4,  {},       "6 + 3 = ",   9,    10,   11,   12},
        {1, 5,  {},       "6 - 3 = ",   3,    4,    5,    6},
        {1, 6,  {},       "6 * 3 = ",   18,   19,   23,   20},
        {1, 7,  {},       "6 / 3 = ",   2,    3,    7,    5},
        {1, 8,  {},       "6 + 3 = ",   9,    10,   11,   12},
        {1, 9,  {},       "6 - 3 = ",   3,    4,    5,    6},
        {1, 10, {},       "6 * 3 = ",   18,   19,   23,   21},
        {1, 11, {},       "6 / 3 = ",   2,    3,    7,    5},
        {2, 0,  {},       "84 + 4 = ",  88,   89,   87,   90},
        {2, 1,  {},       "84 - 4 = ",  80,   81,   82,   79},
        {2, 2,  {7, 12},  "7 * 12 = ",  84,   89,   94,   86},
        {2, 3,  {},       "84 / 4 = ",  21,   22,   20,   26},
        {2, 4,  {},       "84 + 4 = ",  88,   89,   87,   90},
        {2, 5,  {},       "84 - 4 = ",  80,   81,   82,   79},
        {2, 6,  {20, 3},  "20 * 3 = ",  60,   65,   70,   62},
        {2, 7,  {},       "84 / 4 = ",  21,   22,   20,   26},
        {2, 8,  {},       "84 + 4 = ",  88,   89,   87,   90},
        {2, 9,  {},       "84 - 4 = ",  80,   81,   82,   79},
        {2, 10, {20, 3},  "20 * 3 = ",  60,   65,   70,   62},
        {2, 11, {},       "84 / 4 = ",  21,   22,   20,   26},
        {3, 0,  {},       "96 + 12 = ", 108,  109,  110,  111},
        {3, 1,  {},       "96 - 12 = ", 84,   85,   86,   87},
        {3, 2,  {},       "96 * 12 = ", 1152, 1153, 1157, 1154},
        {3, 3,  {},       "96 / 12 = ", 8,    9,    13,   10},
        {3, 4,  {},       "96 + 12 = ", 108,  109,  110,  111},
        {3, 5,  {},       "96 - 12 = ", 84,   85,   86,   87},
        {3, 6,  {},       "96 * 12 = ", 1152, 1153, 1157, 1154},
        {3, 7,  {},       "96 / 12 = ", 8,    9,    13,   10},
        {3, 8,  {},       "96 + 12 = ", 108,  109,  110,  111},
        {3, 9,  {},       "96 - 12 = ", 84,   85,   86,   87},
        {3, 10, {},       "96 * 12 = ", 1152, 1153, 1157, 1154},
        {3, 11, {},       "96 / 12 = ", 8,    9,    13,   10},
    };
    // Indexed by level - 1, as are the titles; a new level needs an entry in both.
    const std::vector<int> operandDraw[] = {{6, 6}, {84, 4}, {96, 12}};
    const char* titles[] = {"Random - Easy", "Random - Medium", "Random - Hard"};
    std::vector<Case> out;
    for (const RandomRow& r : rows) {
      const auto level = static_cast<std::size_t>(r.level - 1);
      std::vector<int> draws = operandDraw[level];
      // The operands are drawn before the operation is known, so `oper` comes third and fresh
      // operands last: level 2 with `oper` 6 is scripted as {84, 4, 6, 20, 3}, and the 84 and 4 go
      // unused in the prompt.
      draws.push_back(r.oper);
      draws.insert(draws.end(), r.fresh.begin(), r.fresh.end());
      // The operands as the prompt shows them.
      const int first = std::stoi(r.prompt);
      // The number starts two characters past the operator: in "84 + 4 = " the sign is at index 3,
      // so parsing begins at 5 and stops at the next space. This relies on a first operand that is
      // not negative, as its minus sign would be found instead.
      const int second = std::stoi(r.prompt.substr(r.prompt.find_first_of("+-*/") + 2));
      // No row here exchanges its operands, since the first is the larger in each draw, so temp
      // keeps its old value while `oper` must be recorded.
      out.push_back({"L" + std::to_string(r.level) + "RandomOper" + std::to_string(r.oper),
                     r.level, only(keys::kAll), draws, first, second, r.outcome, r.instance,
                     r.instance2, r.instance3, r.prompt, titles[level], kTempBefore, r.oper});
    }
    return out;
  }();
  return cases;
}

// Cases that the regular tables do not reach: redraws inside random mode, the extremes of fresh
// operands, and which key decides when several or none are stored.
const std::vector<Case>& specialCases() {
  using namespace keys;
  // A random-mode redraw replaces the operands but keeps the operation: {7, 2, 3, 45, 9} finds 7 /
  // 2 not exact under `oper` 3, then takes 45 and 9 without drawing `oper` again. In
  // MinusBeatsTimes {3, 4} becomes 3 and 7, and the exchange to 7 - 3 leaves 7 in temp.
  static const std::vector<Case> cases{
      // Random mode runs the same exchange and redraw as the single operations.
      {"L2RandomSubtractionExchange",   2, only(kAll), {5, 8, 1},          8, 5, 3, 4, 5, 2,      "8 - 5 = ",   "Random - Medium", 8, 1},
      {"L2RandomSubtractionEqual",      2, only(kAll), {4, 4, 5},          4, 4, 0, 1, 2, -1,     "4 - 4 = ",   "Random - Medium", kTempBefore, 5},
      {"L1RandomDivisionRedraw",        1, only(kAll), {2, 2, 11, 8, 4},   8, 4, 2, 3, 7, 5,      "8 / 4 = ",   "Random - Easy", kTempBefore, 11},
      {"L3RandomDivisionRedraw",        3, only(kAll), {7, 2, 3, 45, 9},   45, 9, 5, 6, 10, 7,    "45 / 9 = ",  "Random - Hard", kTempBefore, 3},
      {"L3RandomDivisionByZeroRedrawn", 3, only(kAll), {30, 0, 7, 44, 11}, 44, 11, 4, 5, 9, 6,    "44 / 11 = ", "Random - Hard", kTempBefore, 7},
      // Fresh operands at level 2 are never redrawn for being both 0.
      {"L2FreshOperandsBothZero",       2, only(kAll), {84, 4, 2, 0, 0},   0, 0, 0, 5, 10, 2,     "0 * 0 = ",   "Random - Medium", kTempBefore, 2},
      {"L2FreshOperandsLargest",        2, only(kAll), {84, 4, 2, 8, 98},  8, 98, 784, 789, 794, 786, "8 * 98 = ", "Random - Medium", kTempBefore, 2},
      // Two operation keys: the first of + - x / All wins.
      {"PlusBeatsMinus",        1, {{kPlus, 1}, {kMinus, 1}},   {3, 4},   3, 7, 10, 11, 9, 12,       "3 + 7 = ",   "Addition - Easy"},
      {"MinusBeatsTimes",       1, {{kMinus, 1}, {kTimes, 1}},  {3, 4},   7, 3, 4, 5, 6, 3,          "7 - 3 = ",   "Substraction - Easy", 7},
      {"TimesBeatsDivide",      2, {{kTimes, 1}, {kDivide, 1}}, {12, 8},  12, 8, 96, 101, 106, 98,   "12 * 8 = ",  "Multiplication - Medium"},
      {"DivideBeatsRandom",     3, {{kDivide, 1}, {kAll, 1}},   {44, 11}, 44, 11, 4, 5, 3, 9,        "44 / 11 = ", "Divide - Hard"},
      {"OnlyOneCountsAsChosen", 1, {{kPlus, 2}, {kTimes, 1}},   {3, 4},   3, 7, 21, 26, 22, 23,      "3 * 7 = ",   "Multiplication - Easy"},
      // No operation chosen (an edited store): sums, not a frozen quiz.
      {"NoKeyMeansAddition",    1, {}, {3, 4},   3, 7, 10, 11, 9, 12,      "3 + 7 = ",   "Addition - Easy"},
      {"NoKeyMeansAdditionL3",  3, {}, {50, 49}, 50, 49, 99, 100, 98, 101, "50 + 49 = ", "Addition - Hard"},
      // The level keys play no part: another level chosen changes nothing.
      {"L1WithMediumChosen", 1, {{kMedium, 1}, {kEasy, 0}, {kTimes, 1}}, {3, 4},   3, 7, 21, 26, 22, 23,   "3 * 7 = ",   "Multiplication - Easy"},
      {"L3WithEasyChosen",   3, {{kEasy, 1}, {kMinus, 1}},               {20, 70}, 70, 20, 50, 51, 52, 49, "70 - 20 = ", "Substraction - Hard", 70},
  };
  return cases;
}
// clang-format on

class QuizGeneratorTest : public ::testing::TestWithParam<Case> {};

// The row's draws are all queued before the single call, so each redraw finds its numbers waiting.
TEST_P(QuizGeneratorTest, WritesTheQuestionAndNothingElse) {
  const Case& c = GetParam();
  settings::MemoryStore store;
  for (const auto& [key, value] : c.keys) store.write(key, value);
  engine::ScriptedRandom random;
  for (int d : c.draws) random.push(d);

  QuizState q;
  // Recognisable values put in beforehand, so that a generator that cleared or overwrote one of
  // these fields would fail the checks at the end.
  q.randomInstance = 4;
  q.timeLeft = 3.5f;
  q.selectedAnswer = "2";
  q.selectedChoice = "y";
  q.correctAnswers = 3;
  q.incorrectAnswers = 6;
  q.temp = kTempBefore;
  q.oper = kOperBefore;

  generate(c.level, q, store, random);

  // A leftover draw means a redraw or an `oper` draw that did not happen, even if the question
  // looks right.
  EXPECT_EQ(random.remaining(), 0u) << "every scripted draw is used, in order";
  EXPECT_EQ(q.first_value, c.first);
  EXPECT_EQ(q.second_value, c.second);
  EXPECT_EQ(q.outcome, c.outcome);
  EXPECT_EQ(q.instance, c.instance);
  EXPECT_EQ(q.instance2, c.instance2);
  EXPECT_EQ(q.instance3, c.instance3);
  // The prompt is optional; an empty one compares unequal to the string, so a missing prompt fails
  // here without being dereferenced.
  EXPECT_EQ(q.vypis, c.prompt);
  EXPECT_EQ(q.text, c.title);
  EXPECT_EQ(q.temp, c.temp);
  EXPECT_EQ(q.oper, c.oper);
  // The generator never touches the quiz's progress.
  EXPECT_EQ(q.randomInstance, 4);
  // Exact comparison is fine, since 3.5 has an exact float representation and no arithmetic is
  // done on it.
  EXPECT_EQ(q.timeLeft, 3.5f);
  EXPECT_EQ(q.selectedAnswer, "2");
  EXPECT_EQ(q.selectedChoice, "y");
  EXPECT_EQ(q.correctAnswers, 3);
  EXPECT_EQ(q.incorrectAnswers, 6);
}

// Test names must be unique within a suite and made of letters, digits and underscores, so row
// names have to follow that rule.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// Each table gets its own prefix, so one group can be run by filter and names need only be unique
// within a table.
INSTANTIATE_TEST_SUITE_P(SingleOperation, QuizGeneratorTest,
                         ::testing::ValuesIn(singleOperationCases()), caseName);
INSTANTIATE_TEST_SUITE_P(RandomMode, QuizGeneratorTest, ::testing::ValuesIn(randomModeCases()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Special, QuizGeneratorTest, ::testing::ValuesIn(specialCases()), caseName);

}  // namespace
}  // namespace ms
