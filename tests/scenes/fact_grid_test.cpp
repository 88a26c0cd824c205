// The parents' grid of facts over a real book: each cell's state by mark and
// colour, a tapped cell's last answers, the facts to practise next.
#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "platform/engine/screen_targets.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace ms::test {
namespace {

// `pressed` is the number the child answered with, not the slot it stood in: 54 for 7 * 8 is a
// wrong answer.
progress::AnswerRow asked(const char* prompt, bool right, float seconds, int pressed) {
  progress::AnswerRow q;
  q.prompt = prompt;
  q.right = right;
  q.pressed = pressed;
  q.seconds = seconds;
  return q;
}

class FactGrid : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    journal = &book;
    progress::QuizRow q{1, "x", 0, 0, {}};
    // Rows go in oldest first. The wrong 7 * 8 is followed by two right ones, so that fact ends up
    // fluent. 6 * 7 has only a wrong answer and stays learning, and 45 * 67 is too large for any
    // cell.
    q.questions = {asked("7 * 8 = ", true, 1.5f, 56),  asked("7 * 8 = ", false, 4.0f, 54),
                   asked("7 * 8 = ", true, 2.5f, 56),  asked("7 * 8 = ", true, 2.0f, 56),
                   asked("6 * 7 = ", false, 3.0f, 48), asked("45 * 67 = ", true, 9.0f, 3015)};
    book.record(q);
  }
  // Choosing btn_x on the menu first is what makes the grid open on the Times tab. The pointer
  // stays down until the progress scene appears, because lifting it earlier would end the hold.
  void openGrid() {
    toMainMenu();
    tapShown("btn_x");
    h->step();
    const ui::Rect r = h->object("btnParents")->rect;
    h->engine().pointerDown(r.x + r.w / 2, r.y + r.h / 2);
    h->engine().pressAt(r.x + r.w / 2, r.y + r.h / 2);
    ASSERT_TRUE(runUntilScene(build::kProgress, 3.0));
    h->engine().pointerUp();
    h->step();
    tapShown("btnFacts");
    ASSERT_TRUE(runUntilScene(build::kFactGrid, 1.0));
    h->step();
  }
  // Counts only shown cells, since a cell object can exist while hidden on the current tab.
  int shownCells() {
    int n = 0;
    for (const engine::GameObject* o : h->engine().liveObjects()) {
      n += o->name().starts_with("cell") && o->shown() ? 1 : 0;
    }
    return n;
  }
  // The fixed time keeps what is due from depending on the day the test runs.
  progress::SqliteJournal book{[] { return std::time_t{1'900'000'000}; }};
};

TEST_F(FactGrid, EachFactOfTheTablesIsACellMarkedByItsState) {
  openGrid();
  EXPECT_FALSE(h->object("tabTimes")->button()->interactable()) << "the menu's sum shows first";
  // 121 is 11 by 11, factors 0 to 10, so row 11 is hidden further down.
  EXPECT_EQ(shownCells(), 121);
  EXPECT_EQ(h->text("cell7_8"), "56") << "fluent: its answer";
  EXPECT_EQ(h->text("cell6_7"), "?") << "learning";
  // 7 x 8 and 8 x 7 are separate facts: four answers to one leave the other not seen.
  EXPECT_EQ(h->text("cell8_7"), "") << "not seen";
  EXPECT_NE(h->object("cell7_8")->look.background, h->object("cell6_7")->look.background);
  EXPECT_NE(h->object("cell6_7")->look.background, h->object("cell8_7")->look.background);
  EXPECT_FALSE(h->shown("cell11_0"));
  EXPECT_EQ(h->text("txtPractiseNext"), "Practice next: 6 x 7") << "7 x 8 is in box 3";
  EXPECT_EQ(h->text("txtOutside"), "The book also keeps 1 fact beyond the grid");

  struct Tab {
    const char* name;
    int cells;
  };
  // Times comes last because it is already open and its tab cannot be pressed. Going back to it
  // also checks that cells shown for the other tabs are hidden again.
  for (const Tab t :
       {Tab{"tabPlus", 231}, Tab{"tabMinus", 231}, Tab{"tabDivide", 110}, Tab{"tabTimes", 121}}) {
    tapShown(t.name);
    h->step();
    EXPECT_EQ(shownCells(), t.cells) << t.name;
  }
  // The book holds no additions, so nothing is due, and the line about facts beyond the grid is
  // empty rather than counting 0.
  tapShown("tabPlus");
  h->step();
  EXPECT_EQ(h->text("txtPractiseNext"), "Nothing is due today");
  EXPECT_EQ(h->text("txtOutside"), "");
}

TEST_F(FactGrid, ATappedCellShowsItsLastAnswersAndMedianTime) {
  openGrid();
  tapShown("cell7_8");
  h->step();
  // The wrong answer's time counts too: 1.5, 2.0, 2.5 and 4.0 have the median 2.25, shown as 2.2.
  // The right answers alone would give 2.0.
  EXPECT_EQ(h->text("txtDetails"), "7 x 8 = 56: median 2.2 s");
  // Newest first, the reverse of the order in SetUp.
  EXPECT_EQ(h->text("txtLastAnswers"),
            "Last answers: 56 2.0 s, 56 2.5 s, 54 wrong 4.0 s, 56 1.5 s");
  // A fact without answers must also clear the list left by the cell tapped before.
  tapShown("cell3_3");
  h->step();
  EXPECT_EQ(h->text("txtDetails"), "3 x 3 = 9: not seen");
  EXPECT_EQ(h->text("txtLastAnswers"), "");
  tapShown("back");
  ASSERT_TRUE(runUntilScene(build::kProgress, 1.0));
}

// A screen reader meets the cells as one table named as its tab, each cell
// in its fact's row and column; the tabs and Back stand outside it.
TEST_F(FactGrid, TheCellsAreOneTableByRowAndColumnForAScreenReader) {
  openGrid();
  struct Tab {
    const char* name;
    const char* table;
    const char* sign;
    int cells;
  };
  for (const Tab t :
       {Tab{"tabPlus", "Addition", " + ", 231}, Tab{"tabTimes", "Multiplication", " x ", 121}}) {
    SCOPED_TRACE(t.name);
    tapShown(t.name);
    h->step();
    int cells = 0;
    for (const engine::ScreenTarget& target : engine::screenTargets(h->engine())) {
      const engine::GameObject* o = h->engine().get(target.id);
      ASSERT_NE(o, nullptr);
      if (!o->name().starts_with("cell")) {
        EXPECT_EQ(target.cell.table, "") << o->name();
        continue;
      }
      ++cells;
      EXPECT_EQ(target.cell.table, t.table);
      // For row 7, column 8 on Times this is "7 x 8:". The colon keeps "7 x 1" from also matching
      // "7 x 10".
      const std::string expected =
          std::to_string(target.cell.row) + t.sign + std::to_string(target.cell.column) + ":";
      EXPECT_TRUE(target.name.starts_with(expected))
          << target.name << " at " << target.cell.row << ", " << target.cell.column;
      EXPECT_EQ(o->name(), "cell" + std::to_string(target.cell.row) + "_" +
                               std::to_string(target.cell.column));
    }
    // Without this total, the loop would pass even if cells were missing from the targets.
    EXPECT_EQ(cells, t.cells);
  }
}

}  // namespace
}  // namespace ms::test
