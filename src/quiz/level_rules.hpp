#pragma once
#include <array>
#include <span>
#include <string_view>

#include "platform/engine/translator.hpp"
#include "quiz/answer_layouts.hpp"
#include "quiz/quiz_state.hpp"

// The constants that make one level: its number, operand ranges, distractor
// offsets, the random-mode table, the titles and the answer layouts. Every
// range is a draw in [from, to). The quiz takes a level as this run-time data.
namespace ms::quiz {

struct Range {
  int from;
  int to;
};

enum class Operation { Addition, Subtraction, Multiplication, Division };

// The operand draw that opens every question.
struct OperandDraw {
  Range first;
  Range second;
  bool secondAddsFirst;  // the second operand is the first plus its draw
  bool wrap;             // a second operand of 10 or more loses 9
};

// Added to the right answer to give the distractors of slots "1", "2", "3".
struct Offsets {
  int first;
  int second;
  int third;
};

// Where a random-mode case takes its operands from.
enum class Operands { FromDraw, FreshA, FreshB };

struct RandomCase {
  Operation operation;
  Operands operands;
  Offsets offsets;
};

struct OperandPair {
  Range first;
  Range second;
};

// Both operands 0 would make a pointless question: redrawn the same way at every level.
inline constexpr OperandPair kBothZeroRedraw{{0, 9}, {0, 9}};  // second = first + draw
// Level 2's products in random mode draw operands of their own, kept as drawn.
inline constexpr OperandPair kFreshA{{0, 9}, {0, 99}};
inline constexpr OperandPair kFreshB{{0, 99}, {0, 9}};

inline constexpr std::array<std::string_view, 4> kOperatorTexts{" + ", " - ", " * ", " / "};

// The titles are the English texts, kept as they stand in the settings store
// and translated where they are shown.
using engine::N_;

// Which slot holds the right answer at each layout index (see answer_layouts.hpp).
struct Layouts {
  std::span<const std::string_view> correctInstances;
  std::array<std::string_view, 3> marks;  // slot "1" to "3"
};

struct LevelRules {
  int level;  // 1 (Easy) to 3 (Hard): the record, scene and stored value of the level
  OperandDraw operandDraw;
  OperandPair divisionRedraw;              // dividend, divisor; the divisor never 0
  std::array<Offsets, 4> offsets;          // a single operation, by Operation
  std::array<std::string_view, 4> titles;  // a single operation, by Operation
  std::string_view randomTitle;            // random mode, whatever was drawn
  std::array<RandomCase, 12> randomMode;   // by the draw `oper`
  Layouts layouts;
};

namespace detail {
inline constexpr auto kAdd = Operation::Addition;
inline constexpr auto kSub = Operation::Subtraction;
inline constexpr auto kMul = Operation::Multiplication;
inline constexpr auto kDiv = Operation::Division;
inline constexpr auto kDraw = Operands::FromDraw;
inline constexpr auto kA = Operands::FreshA;
inline constexpr auto kB = Operands::FreshB;
}  // namespace detail

// clang-format off
inline constexpr LevelRules kEasy{
    .level = 1,
    .operandDraw = {.first = {0, 9}, .second = {0, 9}, .secondAddsFirst = true, .wrap = true},
    .divisionRedraw = {{0, 9}, {1, 9}},
    .offsets = {{{+1, -1, +2}, {+1, +2, -1}, {+5, +1, +2}, {+1, -1, +5}}},
    // TRANSLATORS: the quiz titles, "sum - level", shown above the question
    // and on the score screen; keep them short.
    .titles = {N_("Addition - Easy"), N_("Substraction - Easy"), N_("Multiplication - Easy"), N_("Divide - Easy")},
    .randomTitle = N_("Random - Easy"),
    .randomMode = {{
        {detail::kAdd, detail::kDraw, {+1, +2, +3}},  //  0
        {detail::kSub, detail::kDraw, {+1, +2, +3}},  //  1
        {detail::kMul, detail::kDraw, {+1, +5, +2}},  //  2
        {detail::kDiv, detail::kDraw, {+1, +5, +3}},  //  3
        {detail::kAdd, detail::kDraw, {+1, +2, +3}},  //  4
        {detail::kSub, detail::kDraw, {+1, +2, +3}},  //  5
        {detail::kMul, detail::kDraw, {+1, +5, +2}},  //  6
        {detail::kDiv, detail::kDraw, {+1, +5, +3}},  //  7
        {detail::kAdd, detail::kDraw, {+1, +2, +3}},  //  8
        {detail::kSub, detail::kDraw, {+1, +2, +3}},  //  9
        {detail::kMul, detail::kDraw, {+1, +5, +3}},  // 10
        {detail::kDiv, detail::kDraw, {+1, +5, +3}},  // 11
    }},
    .layouts = {AnswerLayouts<1>::correctInstances, AnswerLayouts<1>::marks},
};

inline constexpr LevelRules kMedium{
    .level = 2,
    .operandDraw = {.first = {0, 99}, .second = {0, 9}, .secondAddsFirst = false, .wrap = false},
    .divisionRedraw = {{0, 99}, {1, 9}},
    .offsets = {{{+1, -1, +2}, {+1, +2, -1}, {+5, +10, +2}, {+1, -1, +5}}},
    .titles = {N_("Addition - Medium"), N_("Substraction - Medium"), N_("Multiplication - Medium"),
               N_("Divide - Medium")},
    .randomTitle = N_("Random - Medium"),
    .randomMode = {{
        {detail::kAdd, detail::kDraw, {+1, -1, +2}},   //  0
        {detail::kSub, detail::kDraw, {+1, +2, -1}},   //  1
        {detail::kMul, detail::kA,    {+5, +10, +2}},  //  2
        {detail::kDiv, detail::kDraw, {+1, -1, +5}},   //  3
        {detail::kAdd, detail::kDraw, {+1, -1, +2}},   //  4
        {detail::kSub, detail::kDraw, {+1, +2, -1}},   //  5
        {detail::kMul, detail::kB,    {+5, +10, +2}},  //  6
        {detail::kDiv, detail::kDraw, {+1, -1, +5}},   //  7
        {detail::kAdd, detail::kDraw, {+1, -1, +2}},   //  8
        {detail::kSub, detail::kDraw, {+1, +2, -1}},   //  9
        {detail::kMul, detail::kB,    {+5, +10, +2}},  // 10
        {detail::kDiv, detail::kDraw, {+1, -1, +5}},   // 11
    }},
    .layouts = {AnswerLayouts<2>::correctInstances, AnswerLayouts<2>::marks},
};

inline constexpr LevelRules kHard{
    .level = 3,
    .operandDraw = {.first = {0, 99}, .second = {0, 99}, .secondAddsFirst = false, .wrap = false},
    .divisionRedraw = {{0, 99}, {1, 99}},
    .offsets = {{{+1, -1, +2}, {+1, +2, -1}, {+5, +10, +2}, {+1, -1, +5}}},
    .titles = {N_("Addition - Hard"), N_("Substraction - Hard"), N_("Multiplication - Hard"), N_("Divide - Hard")},
    .randomTitle = N_("Random - Hard"),
    .randomMode = {{
        {detail::kAdd, detail::kDraw, {+1, +2, +3}},  //  0
        {detail::kSub, detail::kDraw, {+1, +2, +3}},  //  1
        {detail::kMul, detail::kDraw, {+1, +5, +2}},  //  2
        {detail::kDiv, detail::kDraw, {+1, +5, +2}},  //  3
        {detail::kAdd, detail::kDraw, {+1, +2, +3}},  //  4
        {detail::kSub, detail::kDraw, {+1, +2, +3}},  //  5
        {detail::kMul, detail::kDraw, {+1, +5, +2}},  //  6
        {detail::kDiv, detail::kDraw, {+1, +5, +2}},  //  7
        {detail::kAdd, detail::kDraw, {+1, +2, +3}},  //  8
        {detail::kSub, detail::kDraw, {+1, +2, +3}},  //  9
        {detail::kMul, detail::kDraw, {+1, +5, +2}},  // 10
        {detail::kDiv, detail::kDraw, {+1, +5, +2}},  // 11
    }},
    .layouts = {AnswerLayouts<3>::correctInstances, AnswerLayouts<3>::marks},
};
// clang-format on

template <int Level>
constexpr const LevelRules& levelRules() {
  static_assert(Level >= 1 && Level <= 3, "levels are 1 (Easy) to 3 (Hard)");
  if constexpr (Level == 1)
    return kEasy;
  else if constexpr (Level == 2)
    return kMedium;
  else
    return kHard;
}

// The rules of level 1, 2 or 3; nullptr for any other number (a stored value
// the game did not write).
constexpr const LevelRules* levelRules(int level) {
  switch (level) {
    case 1:
      return &kEasy;
    case 2:
      return &kMedium;
    case 3:
      return &kHard;
    default:
      return nullptr;
  }
}

// A practice round: a record of its own and Easy's answer layouts. Its
// questions come from the practice source, never from these operand rules.
inline constexpr LevelRules kPractice = [] {
  LevelRules rules = kEasy;
  rules.level = kPracticeLevel;
  return rules;
}();

// Three non-zero, pairwise different offsets keep the three distractors apart
// from the right answer and from each other.
constexpr bool distinctOffsets(const Offsets& o) {
  return o.first != 0 && o.second != 0 && o.third != 0 && o.first != o.second &&
         o.first != o.third && o.second != o.third;
}

constexpr bool distinctOffsets(const LevelRules& rules) {
  for (const Offsets& o : rules.offsets) {
    if (!distinctOffsets(o)) return false;
  }
  for (const RandomCase& c : rules.randomMode) {
    if (!distinctOffsets(c.offsets)) return false;
  }
  return true;
}

static_assert(distinctOffsets(kEasy) && distinctOffsets(kMedium) && distinctOffsets(kHard));
static_assert(kEasy.divisionRedraw.second.from > 0 && kMedium.divisionRedraw.second.from > 0 &&
                  kHard.divisionRedraw.second.from > 0,
              "a division redraw never gives divisor 0");

}  // namespace ms::quiz
