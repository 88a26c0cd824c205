/*
 * Builds one question from a level's rules: operands first, then the operation, the right answer,
 * and the distractors as offsets from it. Finding the answer may swap or redraw the operands
 * inside the question, so nothing that depends on them may be worked out earlier. The finished
 * value is returned, and only generateQuestion puts it into a record.
 */
#include "quiz/question_generator.hpp"

#include <cstddef>
#include <string>
#include <utility>

namespace ms::quiz {
namespace {

int draw(engine::RandomSource& random, Range range) {
  return random.range(range.from, range.to);
}

std::size_t index(Operation operation) {
  return static_cast<std::size_t>(operation);
}

void drawOperands(const OperandDraw& rule, Question& q, engine::RandomSource& random) {
  q.first = draw(random, rule.first);
  q.second = draw(random, rule.second) + (rule.secondAddsFirst ? q.first : 0);
  while (q.first == 0 && q.second == 0) {
    q.first = draw(random, kBothZeroRedraw.first);
    q.second = q.first + draw(random, kBothZeroRedraw.second);
  }
  // On Easy, first 8 with a draw of 7 makes 15, which becomes 6. The result is at least 1, so the
  // pair cannot turn into two zeros after the check above.
  if (rule.wrap && q.second >= 10) q.second -= 9;
}

// Replaces both operands with independent draws; the both-zero redraw and the wrap are not applied
// again.
void drawFresh(const OperandPair& pair, Question& q, engine::RandomSource& random) {
  q.first = draw(random, pair.first);
  q.second = draw(random, pair.second);
}

// The right answer; subtraction puts the larger operand first and division
// redraws until the pair divides evenly, so the answer is a whole number >= 0.
int rightAnswer(const LevelRules& rules, Question& q, engine::RandomSource& random) {
  switch (q.operation) {
    case Operation::Addition:
      return q.first + q.second;
    case Operation::Subtraction:
      // 3 - 8 becomes 8 - 3 with answer 5, and the flag makes writeQuestion store the new first
      // operand in `temp` as well.
      if (q.first - q.second < 0) {
        std::swap(q.first, q.second);
        q.exchanged = true;
      }
      return q.first - q.second;
    case Operation::Multiplication:
      return q.first * q.second;
    case Operation::Division:
      while (q.second == 0 || q.first % q.second != 0) drawFresh(rules.divisionRedraw, q, random);
      return q.first / q.second;
  }
  return 0;
}

}  // namespace

Question LevelQuestionSource::next(const QuestionContext& context) {
  const LevelRules& rules = context.level;
  engine::RandomSource& random = context.random;
  Question q;
  drawOperands(rules.operandDraw, q, random);
  const OperationChoice choice = context.operation();

  Offsets offsets{};
  if (choice == OperationChoice::Random) {
    // The upper bound is exclusive, so the draw is a valid index into the table, 0 to 11.
    const int oper = random.range(0, static_cast<int>(rules.randomMode.size()));
    q.randomDraw = oper;
    const RandomCase& c = rules.randomMode[static_cast<std::size_t>(oper)];
    if (c.operands == Operands::FreshA) drawFresh(kFreshA, q, random);
    if (c.operands == Operands::FreshB) drawFresh(kFreshB, q, random);
    q.operation = c.operation;
    offsets = c.offsets;
    q.title = std::string(rules.randomTitle);
  } else {
    // Random is handled above, so the cast relies only on both enums listing the four operations
    // in the same order.
    q.operation = static_cast<Operation>(choice);
    offsets = rules.offsets[index(q.operation)];
    q.title = std::string(rules.titles[index(q.operation)]);
  }

  q.answer = rightAnswer(rules, q, random);
  // For 7 + 5 on Easy with addition chosen, the answer 12 and offsets +1, -1, +2 give 13, 11 and
  // 14.
  q.faces = {q.answer + offsets.first, q.answer + offsets.second, q.answer + offsets.third};
  return q;
}

void generateQuestion(const LevelRules& level, QuizState& record,
                      const settings::SettingsStore& store, engine::RandomSource& random) {
  LevelQuestionSource source;
  writeQuestion(source.next({level, store, random}), record);
}

}  // namespace ms::quiz
