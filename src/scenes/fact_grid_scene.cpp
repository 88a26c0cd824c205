/*
 * Builds the parents' page of facts: a row of operation tabs, a pool of grid cells with row and
 * column headings, a legend and four lines of text. No fact is looked up here. The objects start
 * blank or hidden, and references to them go into one FactGridScreen, whose methods the tabs and
 * the Back button call. That component is created before the tabs and the grid because both need
 * it for their wiring.
 */
#include "scenes/fact_grid_scene.hpp"

#include <string>

#include "audio/dont_destroy.hpp"
#include "menu/fact_grid_screen.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::GameObject;

// The position in kTabs is also the index in screen.tabs, so reordering the table moves a tab on
// the page and in the screen's array alike. Tabs are 220 px wide at a pitch of 260: x is 40, 300,
// 560 and 820.
void addTabs(Engine& e, FactGridScreen& screen) {
  struct Tab {
    const char* name;
    const char* sign;
    std::string_view said;  // the sign in words, for a screen reader
    void (FactGridScreen::*show)();
  };
  static constexpr std::array<Tab, 4> kTabs{
      {{"tabPlus", "+", kit::N_("Addition"), &FactGridScreen::ShowPlus},
       {"tabMinus", "\u2212", kit::N_("Subtraction"), &FactGridScreen::ShowMinus},
       {"tabTimes", "\u00d7", kit::N_("Multiplication"), &FactGridScreen::ShowTimes},
       {"tabDivide", "\u00f7", kit::N_("Division"), &FactGridScreen::ShowDivide}}};
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    GameObject& tab = kit::button(e, kTabs[i].name, {40 + static_cast<int>(i) * 260, 130, 220, 150},
                                  kTabs[i].sign, theme::kSky, 100);
    tab.button()->onClick(screen.action(kTabs[i].show));
    tab.access.name = e.tr(kTabs[i].said);
    screen.tabs[i] = tab;
  }
}

GameObject& cellLabel(Engine& e, std::string name, ui::Color background) {
  auto& o = kit::label(e, std::move(name), {0, 0, 40, 40}, "", 22);
  o.look.background = background;
  o.look.border = theme::kOutline;
  o.look.borderWidth = 2;
  o.look.radius = 6;
  o.look.z = 3;
  return o;
}

void addGrid(Engine& e, FactGridScreen& screen) {
  for (int i = 0; i < FactGridScreen::kMaxSide; ++i) {
    // Headings get a nominal 40 px box at the origin and no text. There are kMaxSide of each,
    // enough for the largest grid.
    screen.rowHeads[static_cast<std::size_t>(i)] =
        kit::label(e, "row" + std::to_string(i), {0, 0, 40, 40}, "", 22, theme::kInkSoft);
    screen.columnHeads[static_cast<std::size_t>(i)] =
        kit::label(e, "column" + std::to_string(i), {0, 0, 40, 40}, "", 22, theme::kInkSoft);
  }
  for (int i = 0; i < FactGridScreen::kMaxCells; ++i) {
    // Cells are numbered row by row, so index = row * kMaxSide + column. If kMaxSide were 10, cell
    // 23 would be row 2, column 3, named "cell2_3".
    const int row = i / FactGridScreen::kMaxSide, column = i % FactGridScreen::kMaxSide;
    auto& cell =
        cellLabel(e, "cell" + std::to_string(row) + "_" + std::to_string(column), theme::kPanel);
    cell.addPressArea();
    auto& tap = cell.addComponent<FactCell>();
    // A tap has to be traced back to its fact, so the cell carries the screen's address and its
    // own index, the same index it has in screen.cells.
    tap.screen = &screen;
    tap.index = i;
    cell.setShown(false);
    screen.cells[static_cast<std::size_t>(i)] = cell;
  }
}

// Each state's colour beside its mark, so the legend does not rely on colour.
void addLegend(Engine& e) {
  struct Key {
    const char* mark;
    ui::Color colour;
    std::string_view text;
  };
  // TRANSLATORS: the legend of the parents' fact grid.
  const std::array<Key, 3> keys{{{"", ui::rgb(0xFFFFFF), kit::N_("not seen")},
                                 {"?", ui::rgb(0xFFE08A), kit::N_("learning")},
                                 {"56", ui::rgb(0x9BE3A8), kit::N_("fluent")}}};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int x = 40 + static_cast<int>(i) * 340;
    auto& sample = cellLabel(e, "legendMark" + std::to_string(i), keys[i].colour);
    // cellLabel gives the frame of a grid cell; the nominal box and font size are then replaced
    // for the legend.
    sample.rect = {x, 1307, 70, 70};
    sample.look.fontSize = 28;
    sample.text()->set(keys[i].mark);
    auto& label = kit::label(e, "legend" + std::to_string(i), {x + 80, 1312, 250, 60}, keys[i].text,
                             30, theme::kInk);
    label.look.align = ui::Align::Left;
  }
}

GameObject& line(Engine& e, const char* name, int y, int size) {
  auto& o = kit::label(e, name, {40, y, 1000, 50}, "", size);
  o.look.align = ui::Align::Left;
  return o;
}

}  // namespace

void buildFactGridScene(Engine& e) {
  kit::backdrop(e);
  kit::label(e, "title", {40, 20, 1000, 100}, kit::N_("Facts"), 80, theme::kOutline);
  auto& screen = e.createObject("FactGridScreen").addComponent<FactGridScreen>();
  if (const DontDestroy* persistent = DontDestroy::instance(e)) screen.menuPanel = persistent->game;
  addTabs(e, screen);
  addGrid(e, screen);
  addLegend(e);
  // Four lines, each 50 px high and 50 px apart, fill 1385 to 1585, just above Back at 1590. A
  // taller or an extra line would run into the button.
  screen.details = line(e, "txtDetails", 1385, 36);
  screen.lastAnswers = line(e, "txtLastAnswers", 1435, 30);
  screen.practiseNext = line(e, "txtPractiseNext", 1485, 32);
  screen.outside = line(e, "txtOutside", 1535, 28);
  auto& back = kit::button(e, "back", {290, 1590, 500, 150}, kit::N_("Back"), theme::kPlay, 80);
  back.button()->onClick(screen.action(&FactGridScreen::Back));
}

}  // namespace ms
