/*
 * Feeds the quiz from a round planned once, at construction, from what the book holds then. next()
 * turns the round's current fact into a question and answered() moves the round on. Calling next()
 * twice without an answer repeats the fact, with its faces drawn anew.
 */
#include "practice/practice_source.hpp"

#include "practice/book_facts.hpp"
#include "practice/distractors.hpp"
#include "practice/teaching_order.hpp"

namespace ms::practice {
namespace {

quiz::Operation operationOf(char sign) {
  switch (sign) {
    case '-':
      return quiz::Operation::Subtraction;
    case 'x':
      return quiz::Operation::Multiplication;
    case '/':
      return quiz::Operation::Division;
    default:
      return quiz::Operation::Addition;
  }
}

}  // namespace

PracticeSource::PracticeSource(progress::Journal& book, std::span<const char> operations)
    : round_(planRound(teachingFacts(book, operations), operations)) {
  // Set once here: next() rewrites the other parts of the question in place and leaves the title
  // alone.
  last_.title = practiceTitle(operations);
}

quiz::Question PracticeSource::next(const quiz::QuestionContext& context) {
  // After the last answer the quiz still opens a question it never shows.
  const std::optional<Fact> fact = round_.current();
  // Handing back the previous question, still whole in last_, avoids drawing faces for a fact that
  // does not exist.
  if (!fact) return last_;
  last_.first = fact->first;
  last_.second = fact->second;
  last_.operation = operationOf(fact->operation);
  last_.answer = fact->answer();
  last_.faces = distractors(*fact, context.random);
  return last_;
}

void PracticeSource::answered(bool right) {
  round_.answered(right);
}

bool PracticeSource::roundOver(const QuizState&) const {
  return round_.over();
}

std::span<const char> chosenOperations(const settings::SettingsStore& store) {
  switch (quiz::chosenOperation(store)) {
    case quiz::OperationChoice::Addition:
      return operationsOf('+');
    case quiz::OperationChoice::Subtraction:
      return operationsOf('-');
    case quiz::OperationChoice::Multiplication:
      return operationsOf('x');
    case quiz::OperationChoice::Division:
      return operationsOf('/');
    case quiz::OperationChoice::Random:
      break;
  }
  // 0 is no operation's sign, so operationsOf() falls through to all four.
  return operationsOf(0);
}

// Only a span of exactly one operation gets a title of its own; an empty one reads as the mix.
std::string_view practiceTitle(std::span<const char> operations) {
  using engine::N_;
  // TRANSLATORS: the title above a practice round and on its score screen.
  if (operations.size() != 1) return N_("Practice - Mix");
  switch (operations.front()) {
    case '+':
      return N_("Practice +");
    case '-':
      return N_("Practice \u2212");
    case 'x':
      return N_("Practice \u00d7");
    default:
      return N_("Practice \u00f7");
  }
}

}  // namespace ms::practice
