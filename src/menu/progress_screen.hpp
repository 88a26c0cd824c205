#pragma once
#include <array>

#include "menu/progress_texts.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ui/look.hpp"
#include "platform/progress/journal.hpp"
#include "quiz/finished_quiz.hpp"

namespace ms {

// The parents' progress screen: for each operation the right answers of its
// last 30 quizzes as a bar chart (each bar with its number and its level), the practice time this
// week and in all, and the ten facts most often missed. It reads the progress book once, as it
// opens.
class ProgressScreen final : public engine::Component {
 public:
  static constexpr int kRows = static_cast<int>(quiz::kOperations.size());
  static constexpr int kBars = progress::Figures::kChartQuizzes;
  static constexpr int kFacts = progress::Figures::kHardFacts;

  // One bar per quiz, oldest on the left; each fills to right answers / 10
  // in the shade of its quiz's level.
  std::array<std::array<engine::ObjectRef, kBars>, kRows> bars;
  // Over each bar its right answers; under it its level's mark.
  std::array<std::array<engine::ObjectRef, kBars>, kRows> rightCounts;
  std::array<std::array<engine::ObjectRef, kBars>, kRows> levelMarks;
  std::array<ui::Color, 4> levelShades{};          // by level: practice, easy, medium, hard
  std::array<engine::ObjectRef, kRows> noQuizYet;  // shown on a row without quizzes
  engine::ObjectRef thisWeek;
  engine::ObjectRef allTime;
  std::array<engine::ObjectRef, kFacts> facts;
  engine::ObjectRef menuPanel;  // the menu's audio panel, hidden here

  // The Back button's action.
  void Back();
  // The Facts button's action: the grid of every fact.
  void Facts();
  // The Timer button's action: the choice of the quiz countdown.
  void Countdown();
  // The Children button's action: the family's children.
  void Children();

 private:
  void onStart() override;
  void showChart(const progress::Figures& f);
  void showFacts(const progress::Figures& f, const progress_text::Translate& tr);
};

}  // namespace ms
