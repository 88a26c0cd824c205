#pragma once
#include <array>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/progress/facts.hpp"

namespace ms {

// The parents' second page: for one operation at a time, a grid of every
// fact the game teaches, each cell marked not seen (empty), learning ("?")
// or fluent (its answer) as well as coloured; a tap on a cell shows (and says)
// that fact's last answers and median time; a line names the facts to
// practise next.
class FactGridScreen final : public engine::Component {
 public:
  static constexpr int kMaxSide = 21;
  static constexpr int kMaxCells = kMaxSide * kMaxSide;

  std::array<engine::ObjectRef, 4> tabs;  // +, -, x, /
  std::array<engine::ObjectRef, kMaxCells> cells;
  std::array<engine::ObjectRef, kMaxSide> rowHeads;
  std::array<engine::ObjectRef, kMaxSide> columnHeads;
  engine::ObjectRef details;      // the tapped fact: its answer and median time
  engine::ObjectRef lastAnswers;  // the tapped fact's last tries
  engine::ObjectRef practiseNext;
  engine::ObjectRef outside;    // facts of the book beyond the grid, when there are any
  engine::ObjectRef menuPanel;  // the menu's audio panel, hidden here

  void ShowPlus() { show('+'); }
  void ShowMinus() { show('-'); }
  void ShowTimes() { show('x'); }
  void ShowDivide() { show('/'); }
  void Back();
  // A cell was tapped.
  void tapped(int cell);
  char shownOperation() const { return shown_; }

 private:
  void onStart() override;
  void show(char operation);
  void layOut();
  void showPractiseNext();
  void tell(const std::string& detailsText, const std::string& lastAnswersText);

  char shown_ = 'x';
  std::time_t now_ = 0;
  std::map<progress::Fact, progress::FactRecord> known_;
  std::array<std::optional<progress::Fact>, kMaxCells> cellFacts_{};
};

// One cell of the grid: tells the screen when it is tapped.
class FactCell final : public engine::Component {
 public:
  FactGridScreen* screen = nullptr;
  int index = 0;

 private:
  void onPress() override {
    if (screen) screen->tapped(index);
  }
};

}  // namespace ms
