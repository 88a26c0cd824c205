#pragma once
#include <span>

#include "platform/progress/journal.hpp"
#include "practice/practice_round.hpp"
#include "quiz/question_source.hpp"

namespace ms::practice {

// The questions of a practice round, planned from what the book knows of each
// fact of `operations` when the round starts; a missed fact comes back.
class PracticeSource final : public quiz::QuestionSource {
 public:
  PracticeSource(progress::Journal& book, std::span<const char> operations);

  quiz::Question next(const quiz::QuestionContext& context) override;
  void answered(bool right) override;
  bool roundOver(const QuizState& record) const override;

  const PracticeRound& round() const { return round_; }

 private:
  PracticeRound round_;
  quiz::Question last_;
};

// The operations a practice round takes from the menu's choice (mix: all four).
std::span<const char> chosenOperations(const settings::SettingsStore& store);

// The title above a practice round and on its score screen, in English.
std::string_view practiceTitle(std::span<const char> operations);

}  // namespace ms::practice
