/*
 * Reads which operation the menu stored, makes the prompt from a question, and writes a question
 * into the level's record.
 */
#include "quiz/question_source.hpp"

#include <cstddef>
#include <string_view>
#include <utility>

#include "names/settings_keys.hpp"

namespace ms::quiz {

OperationChoice chosenOperation(const settings::SettingsStore& store) {
  // Order matters when several keys read 1: the earliest wins, so the mix is chosen only if none
  // of the four operations is set.
  static constexpr std::array<std::pair<std::string_view, OperationChoice>, 5> kOrder{{
      {keys::kPlus, OperationChoice::Addition},
      {keys::kMinus, OperationChoice::Subtraction},
      {keys::kTimes, OperationChoice::Multiplication},
      {keys::kDivide, OperationChoice::Division},
      {keys::kAll, OperationChoice::Random},
  }};
  for (const auto& [key, choice] : kOrder) {
    if (store.read(key) == 1) return choice;
  }
  return OperationChoice::Addition;
}

std::string Question::prompt() const {
  return std::to_string(first) + std::string(kOperatorTexts[static_cast<std::size_t>(operation)]) +
         std::to_string(second) + " = ";
}

bool QuestionSource::roundOver(const QuizState& record) const {
  // Wrong answers count too, so 7 right and 3 wrong end the round. This is an exact match: at 11
  // answers it would be false again, so it must be asked after each answer.
  return record.correctAnswers + record.incorrectAnswers == kAnswersPerRound;
}

void writeQuestion(const Question& question, QuizState& record) {
  record.first_value = question.first;
  record.second_value = question.second;
  // `temp` and `oper` change only when this question has a value for them; otherwise they keep
  // what an earlier question left.
  if (question.exchanged) record.temp = question.first;
  if (question.randomDraw) record.oper = *question.randomDraw;
  record.outcome = question.answer;
  record.vypis = question.prompt();
  record.instance = question.faces[0];
  record.instance2 = question.faces[1];
  record.instance3 = question.faces[2];
  record.text = question.title;
}

}  // namespace ms::quiz
