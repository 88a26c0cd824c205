#include <algorithm>
#include <set>

#include "game_fixture.hpp"
#include "menu/parents_gate.hpp"
#include "menu/progress_texts.hpp"
#include "names/build_list.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace ms::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParentsGateTest : public GameFixture {
 protected:
  // A finger down on the parents' button, as the back end reports it.
  void fingerDown() {
    const ui::Rect r = h->object("btnParents")->rect;
    h->engine().pointerDown(r.x + r.w / 2, r.y + r.h / 2);
    h->engine().pressAt(r.x + r.w / 2, r.y + r.h / 2);
  }
  void fingerUp() { h->engine().pointerUp(); }
  float ring() const { return h->shown("ringParents") ? h->fill("ringParents") : 0.0f; }
};

// Holds shorter than two seconds open nothing and the ring empties on release.
TEST_F(ParentsGateTest, OnlyATwoSecondHoldOpensTheProgressBook) {
  struct Case {
    double holdSeconds;
    bool opens;
  };
  const Case cases[] = {{0.0, false}, {0.5, false}, {1.9, false}, {2.05, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holdSeconds);
    toMainMenu();
    fingerDown();
    h->step();
    if (c.holdSeconds > 0) h->run(c.holdSeconds - kFrame);
    if (!c.opens) {
      EXPECT_NEAR(ring(), static_cast<float>(c.holdSeconds / 2.0), 0.02f);
    }
    fingerUp();
    h->run(0.5);
    EXPECT_EQ(scene(), c.opens ? build::kProgress : build::kMainMenu);
    if (!c.opens) {
      EXPECT_EQ(ring(), 0.0f) << "letting go empties the ring";
    }
    if (c.opens) {
      tapShown("back");
      ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
    }
  }
}

// Letting go and tapping another button ends the hold, and a press that
// never went down on the button (a key, a scripted press) never holds it.
TEST_F(ParentsGateTest, PressingSomethingElseEndsTheHold) {
  toMainMenu();
  fingerDown();
  h->run(1.5);
  fingerUp();  // slides off onto Medium and taps it
  const ui::Rect m = h->object("medium")->rect;
  h->engine().pointerDown(m.x + 10, m.y + 10);
  h->engine().pressAt(m.x + 10, m.y + 10);
  h->run(1.0);
  EXPECT_EQ(scene(), build::kMainMenu);
  EXPECT_EQ(ring(), 0.0f);
  EXPECT_TRUE(h->interactable("easy")) << "the other press still did its job";

  h->press("btnParents");
  h->run(2.5);
  EXPECT_EQ(scene(), build::kMainMenu);
}

// The child's own buttons keep clear of the parents' one.
TEST_F(ParentsGateTest, TheParentsButtonIsLargeAndClearOfEveryOtherButton) {
  toMainMenu();
  const ui::Rect p = h->object("btnParents")->rect;
  EXPECT_GE(std::min(p.w, p.h), 150);
  EXPECT_GE(p.x, 0);
  EXPECT_LE(p.x + p.w, 1080);
  EXPECT_GE(p.y, 0);
  for (const engine::GameObject* o : h->engine().liveObjects()) {
    if (!o->pressable() || o->name() == "btnParents") continue;
    const ui::Rect r = o->rect;
    const int gapX = std::max(r.x - (p.x + p.w), p.x - (r.x + r.w));
    const int gapY = std::max(r.y - (p.y + p.h), p.y - (r.y + r.h));
    EXPECT_GE(std::max(gapX, gapY), 35) << o->name();
  }
}

// The progress screen shows what the book says about a small set of known quizzes.
class ProgressScreenTest : public GameFixture {
 protected:
  static progress::QuizRow quiz(std::string operation, int right, std::string missed) {
    progress::QuizRow q;
    q.level = 1;
    q.operation = std::move(operation);
    q.right = right;
    q.wrong = 10 - right;
    for (int i = 0; i < 10; ++i) {
      progress::AnswerRow a;
      a.prompt = i < right ? "1 + 1 = " : missed;
      a.right = i < right;
      a.seconds = 6.0f;  // a quiz is a minute
      q.questions.push_back(a);
    }
    return q;
  }
  void SetUp() override {
    GameFixture::SetUp();
    journal = &book;
  }
  void openProgress() {
    toMainMenu();
    const ui::Rect r = h->object("btnParents")->rect;
    h->engine().pointerDown(r.x + r.w / 2, r.y + 1);
    h->engine().pressAt(r.x + r.w / 2, r.y + 1);
    ASSERT_TRUE(runUntilScene(build::kProgress, 3.0));
    h->engine().pointerUp();
    h->step();
  }
  progress::SqliteJournal book;
};

TEST_F(ProgressScreenTest, ShowsTheChartPracticeTimeAndHardFacts) {
  book.record(quiz("+", 7, "7 * 8 = "));
  book.record(quiz("+", 10, ""));
  book.record(quiz("x", 3, "7 * 8 = "));
  openProgress();
  EXPECT_FALSE(h->shown("game")) << "the menu's audio panel stays on the menu";
  EXPECT_FLOAT_EQ(h->fill("bar0_0"), 0.7f);
  EXPECT_FLOAT_EQ(h->fill("bar0_1"), 1.0f);
  EXPECT_FALSE(h->shown("bar0_2")) << "no third addition quiz";
  EXPECT_FALSE(h->shown("noQuiz0"));
  EXPECT_TRUE(h->shown("noQuiz1")) << "no subtraction yet";
  EXPECT_FALSE(h->shown("bar1_0"));
  EXPECT_FLOAT_EQ(h->fill("bar2_0"), 0.3f);
  EXPECT_EQ(h->text("txtWeek"), "This week: 3 min");
  EXPECT_EQ(h->text("txtAllTime"), "All time: 3 min");
  EXPECT_EQ(h->text("fact0"), "7 x 8: missed 10 of 10");
  EXPECT_EQ(h->text("fact1"), "");

  tapShown("back");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  h->step();
  EXPECT_TRUE(h->shown("game"));
  EXPECT_TRUE(h->shown("btnParents"));
}

// Over each bar its right answers, under it its level's mark, its fill in
// the level's shade; the legend names each mark beside its shade.
TEST_F(ProgressScreenTest, EachBarCarriesItsRightAnswersAndItsLevel) {
  struct Bar {
    int level, right;
    const char* mark;
  };
  const Bar bars[] = {{1, 7, "E"}, {2, 3, "M"}, {3, 10, "H"}, {0, 5, "P"}, {1, 0, "E"}};
  for (const Bar& b : bars) {
    progress::QuizRow q = quiz("+", b.right, "2 + 2 = ");
    q.level = b.level;
    book.record(q);
  }
  openProgress();
  for (std::size_t i = 0; i < std::size(bars); ++i) {
    SCOPED_TRACE(i);
    const std::string at = "0_" + std::to_string(i);
    EXPECT_TRUE(h->shown("rights" + at) && h->shown("level" + at));
    EXPECT_EQ(h->text("rights" + at), std::to_string(bars[i].right));
    EXPECT_EQ(h->text("level" + at), bars[i].mark);
    const std::string level = std::to_string(bars[i].level);
    EXPECT_EQ(h->text("legendMark" + level), bars[i].mark);
    EXPECT_EQ(h->object("bar" + at)->look.fillColor,
              h->object("legendShade" + level)->look.background);
  }
  EXPECT_FALSE(h->shown("rights0_5") || h->shown("level0_5")) << "no sixth quiz";
  EXPECT_FALSE(h->shown("rights1_0")) << "no subtraction yet";
  std::set<std::uint32_t> shades;
  for (const char* level : {"0", "1", "2", "3"}) {
    const ui::Color c = h->object(std::string("legendShade") + level)->look.background;
    shades.insert(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b);
  }
  EXPECT_EQ(shades.size(), 4u) << "a shade for each level";
  EXPECT_EQ(h->text("legendLevel1"), "Easy");
  EXPECT_EQ(h->text("legendLevel3"), "Hard");
  EXPECT_EQ(h->text("legendLevel0"), "Practice");
}

TEST_F(ProgressScreenTest, AnEmptyBookSaysSo) {
  openProgress();
  for (int row = 0; row < 5; ++row) EXPECT_TRUE(h->shown("noQuiz" + std::to_string(row)));
  EXPECT_EQ(h->text("txtAllTime"), "All time: 0 min");
  EXPECT_EQ(h->text("fact0"), "None missed yet");
}

// A quiz finished on the same run shows on the screen at once.
TEST_F(ProgressScreenTest, AQuizJustPlayedIsOnTheScreen) {
  toMainMenu();
  startQuiz("easy", "btn_minus");
  for (int i = 0; i < 10; ++i) answer(1, i < 8);
  ASSERT_TRUE(runUntilScene(build::kScore, 1.0));
  tapShown("back");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  openProgress();
  EXPECT_FLOAT_EQ(h->fill("bar1_0"), 0.8f);
  EXPECT_FALSE(h->shown("bar1_1"));
  EXPECT_NE(h->text("fact0").find("missed 1 of 1"), std::string::npos) << h->text("fact0");
}

}  // namespace
}  // namespace ms::test

namespace ms::test {
namespace {

// Practice time as a parent reads it: seconds while there are few, whole
// minutes from ten on.
TEST(PracticeTime, ShowsSecondsUnderTenMinutes) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "0 min"},        {0.4, "0 min"},       {23.8, "24 s"},
      {59.4, "59 s"},        {89.0, "1 min 29 s"}, {180.0, "3 min"},
      {599.0, "9 min 59 s"}, {600.0, "10 min"},    {3725.0, "1 h 02 min"}};
  for (const auto& [seconds, shown] : cases) {
    EXPECT_EQ(progress_text::duration(seconds), shown) << seconds << " s";
  }
}

}  // namespace
}  // namespace ms::test
