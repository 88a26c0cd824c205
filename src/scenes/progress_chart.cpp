#include "scenes/progress_chart.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "menu/progress_texts.hpp"
#include "quiz/finished_quiz.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::GameObject;

// One row per operation, 30 bars a row, drawn with the countdown bar's own
// widget (a track and a part filled from the bottom). In a row: the number
// of right answers, the bar, the level's mark.
constexpr int kRowTop = 196;
constexpr int kRowStep = 120;
constexpr int kRowHeight = 110;
constexpr int kChartLeft = 200;
constexpr int kChartWidth = 840;
constexpr int kBarPitch = 27;
constexpr int kBarWidth = 19;
constexpr int kCountTop = 2, kBarTop = 30, kBarHeight = 52, kMarkTop = 84;
constexpr int kLegendTop = kRowTop + 4 * kRowStep + kRowHeight + 4;
// The full height of a bar (ten answers) in a light grey; the right ones in
// the level's shade, lighter for easier quizzes, practice in blue.
constexpr ui::Color kChartTrack = ui::rgb(0xD3DAE3);
constexpr std::array<ui::Color, 4> kLevelShades{ui::rgb(0x3B82C4), ui::rgb(0x4CC38A), theme::kRight,
                                                ui::rgb(0x1B6B3C)};

int barX(int index) {
  return kChartLeft + 16 + index * kBarPitch;
}

GameObject& chartBar(Engine& e, int row, int index, int top) {
  auto& bar = e.createObject("bar" + std::to_string(row) + "_" + std::to_string(index));
  bar.rect = {barX(index), top + kBarTop, kBarWidth, kBarHeight};
  bar.look.background = kChartTrack;
  bar.look.fillColor = theme::kRight;
  bar.look.fillWarmColor = theme::kRight;
  bar.look.fillDirection = ui::FillDirection::BottomToTop;
  bar.look.radius = kBarWidth / 2;
  bar.look.z = 5;
  bar.addImage("");
  bar.setShown(false);
  return bar;
}

// A small text centred on a bar's column, over it or under it.
GameObject& barText(Engine& e, std::string name, int index, int y, int h, int size) {
  const int w = kBarPitch;
  auto& o =
      kit::label(e, std::move(name), {barX(index) + kBarWidth / 2 - w / 2, y, w, h}, "", size);
  o.look.z = 6;
  o.setShown(false);
  return o;
}

void addRow(Engine& e, ProgressScreen& screen, int row) {
  const int top = kRowTop + row * kRowStep;
  const auto at = static_cast<std::size_t>(row);
  const auto operation = quiz::kOperations[at];
  const int labelSize = operation == "mix" ? 34 : 88;
  kit::label(e, "lblRow" + std::to_string(row), {30, top, 160, kRowHeight},
             progress_text::operationLabel(operation), labelSize);
  auto& panel = e.createObject("chart" + std::to_string(row));
  panel.rect = {kChartLeft, top, kChartWidth, kRowHeight};
  panel.look.background = theme::kPanel;
  panel.look.border = theme::kOutline;
  panel.look.borderWidth = 4;
  panel.look.radius = 24;
  panel.look.z = 1;
  const std::string suffix = std::to_string(row) + "_";
  for (int i = 0; i < ProgressScreen::kBars; ++i) {
    const auto bar = static_cast<std::size_t>(i);
    const std::string index = suffix + std::to_string(i);
    screen.bars[at][bar] = chartBar(e, row, i, top);
    screen.rightCounts[at][bar] = barText(e, "rights" + index, i, top + kCountTop, 26, 19);
    screen.levelMarks[at][bar] = barText(e, "level" + index, i, top + kMarkTop, 24, 20);
  }
  screen.noQuizYet[at] =
      kit::label(e, "noQuiz" + std::to_string(row), {kChartLeft, top, kChartWidth, kRowHeight},
                 kit::N_("No quiz yet"), 44, theme::kInkSoft);
}

// Each level's shade beside the mark under its bars and its name, so the
// legend does not rely on colour.
void addLegend(Engine& e) {
  constexpr std::array<int, 4> kOrder{1, 2, 3, 0};  // easy to hard, then practice
  constexpr int kItemWidth = 250;
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    const int level = kOrder[i];
    const auto shade = static_cast<std::size_t>(level);
    const int x = 40 + static_cast<int>(i) * kItemWidth;
    const std::string n = std::to_string(level);
    auto& sample = e.createObject("legendShade" + n);
    sample.rect = {x, kLegendTop + 6, 16, 30};
    sample.look.background = kLevelShades[shade];
    sample.look.radius = 8;
    const std::string name = e.tr(progress_text::levelName(level));
    kit::label(e, "legendMark" + n, {x + 22, kLegendTop, 30, 42}, progress_text::levelMark(name),
               28);
    auto& word = kit::label(e, "legendLevel" + n, {x + 58, kLegendTop, kItemWidth - 64, 42}, name,
                            28, theme::kInkSoft);
    word.look.align = ui::Align::Left;
  }
}

}  // namespace

void addProgressChart(Engine& e, ProgressScreen& screen) {
  kit::label(e, "lblChart", {40, 130, 1000, 56}, kit::N_("Right answers of the last 30 quizzes"),
             42, theme::kInkSoft);
  screen.levelShades = kLevelShades;
  for (int row = 0; row < ProgressScreen::kRows; ++row) addRow(e, screen, row);
  addLegend(e);
}

}  // namespace ms
