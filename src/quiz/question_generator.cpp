/*
 * Builds one question in a level's QuizState. The operands are drawn first, then the stored menu
 * keys choose an operation or the mix, and the mix may replace the operands. The answer step can
 * still swap or redraw them, so the prompt and the distractors are derived only after it. All
 * randomness comes from the caller's source, and the results stay in the record for the controller
 * to show and judge.
 */
#include "quiz/question_generator.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "names/settings_keys.hpp"
#include "quiz/level_rules.hpp"

namespace ms::quiz {
namespace {

// The menu's choice: one of the four operations (same order as Operation) or the mix.
enum class Choice { Addition, Subtraction, Multiplication, Division, Random };
// The cast from Choice to Operation in generate() relies on these matching values. Random has no
// Operation counterpart and must be handled before that cast.
static_assert(static_cast<int>(Choice::Addition) == static_cast<int>(Operation::Addition) &&
              static_cast<int>(Choice::Division) == static_cast<int>(Operation::Division));

int draw(engine::RandomSource& random, Range range) {
  return random.range(range.from, range.to);
}

std::size_t index(Operation operation) {
  return static_cast<std::size_t>(operation);
}

// The first operation key that is set decides; a store edited to hold none
// still gets sums rather than a frozen quiz.
Choice chosenOperation(const settings::SettingsStore& store) {
  static constexpr std::array<std::pair<std::string_view, Choice>, 5> kOrder{{
      {keys::kPlus, Choice::Addition},
      {keys::kMinus, Choice::Subtraction},
      {keys::kTimes, Choice::Multiplication},
      {keys::kDivide, Choice::Division},
      {keys::kAll, Choice::Random},
  }};
  // Array order is precedence: if both the plus and the all key read 1, the result is Addition,
  // not the mix.
  for (const auto& [key, choice] : kOrder) {
    if (store.read(key) == 1) return choice;
  }
  return Choice::Addition;
}

void drawOperands(const OperandDraw& rule, QuizState& q, engine::RandomSource& random) {
  q.first_value = draw(random, rule.first);
  // With secondAddsFirst the second draw is a distance from the first: 3 and a draw of 4 give 3
  // and 7.
  q.second_value = draw(random, rule.second) + (rule.secondAddsFirst ? q.first_value : 0);
  while (q.first_value == 0 && q.second_value == 0) {
    q.first_value = draw(random, kBothZeroRedraw.first);
    q.second_value = q.first_value + draw(random, kBothZeroRedraw.second);
  }
  // Brings a two-digit second operand down by nine, so 10 becomes 1 and 14 becomes 5.
  if (rule.wrap && q.second_value >= 10) q.second_value -= 9;
}

void drawFresh(const OperandPair& pair, QuizState& q, engine::RandomSource& random) {
  q.first_value = draw(random, pair.first);
  q.second_value = draw(random, pair.second);
}

// The right answer; subtraction puts the larger operand first and division
// redraws until the pair divides evenly, so the answer is a whole number >= 0.
int rightAnswer(Operation operation, const LevelRules& rules, QuizState& q,
                engine::RandomSource& random) {
  switch (operation) {
    case Operation::Addition:
      return q.first_value + q.second_value;
    case Operation::Subtraction:
      // The swap is made in the record, so the prompt shows the new order: 3 and 8 become 8 and 3,
      // answer 5.
      if (q.first_value - q.second_value < 0) {
        q.temp = q.second_value;
        q.second_value = q.first_value;
        q.first_value = q.temp;
      }
      return q.first_value - q.second_value;
    case Operation::Multiplication:
      return q.first_value * q.second_value;
    case Operation::Division:
      // The zero test must come first, since it keeps the remainder from dividing by zero. Both
      // operands are replaced on each pass: 7 and 2 are redrawn, 8 and 2 give 4.
      while (q.second_value == 0 || q.first_value % q.second_value != 0) {
        drawFresh(rules.divisionRedraw, q, random);
      }
      return q.first_value / q.second_value;
  }
  return 0;
}

void generate(const LevelRules& rules, QuizState& q, const settings::SettingsStore& store,
              engine::RandomSource& random) {
  drawOperands(rules.operandDraw, q, random);
  const Choice choice = chosenOperation(store);

  Operation operation{};
  Offsets offsets{};
  std::string_view title;
  if (choice == Choice::Random) {
    // The upper bound is exclusive, so the draw is always a valid index into randomMode.
    q.oper = random.range(0, static_cast<int>(rules.randomMode.size()));
    const RandomCase& c = rules.randomMode[static_cast<std::size_t>(q.oper)];
    // A case that asks for neither fresh pair keeps the operands drawn above.
    if (c.operands == Operands::FreshA) drawFresh(kFreshA, q, random);
    if (c.operands == Operands::FreshB) drawFresh(kFreshB, q, random);
    operation = c.operation;
    offsets = c.offsets;
    title = rules.randomTitle;
  } else {
    operation = static_cast<Operation>(choice);
    offsets = rules.offsets[index(operation)];
    title = rules.titles[index(operation)];
  }

  // Must run before the prompt is built, because it may change both operands.
  q.outcome = rightAnswer(operation, rules, q, random);
  q.vypis = std::to_string(q.first_value) + std::string(kOperatorTexts[index(operation)]) +
            std::to_string(q.second_value) + " = ";
  // Each distractor is the answer plus its offset; an offset of 2 on 12 gives 14.
  q.instance = q.outcome + offsets.first;
  q.instance2 = q.outcome + offsets.second;
  q.instance3 = q.outcome + offsets.third;
  q.text = std::string(title);
}

}  // namespace

template <int Level>
void generateQuestion(QuizState& record, const settings::SettingsStore& store,
                      engine::RandomSource& random) {
  generate(levelRules<Level>(), record, store, random);
}

// The template body is visible only here, so each level needs an instantiation to match the
// header's extern declarations.
template void generateQuestion<1>(QuizState&, const settings::SettingsStore&,
                                  engine::RandomSource&);
template void generateQuestion<2>(QuizState&, const settings::SettingsStore&,
                                  engine::RandomSource&);
template void generateQuestion<3>(QuizState&, const settings::SettingsStore&,
                                  engine::RandomSource&);

}  // namespace ms::quiz
