#include <array>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

#include "platform/progress/sqlite/queued_figures.hpp"
#include "progress_test_support.hpp"

namespace ms::test {
namespace {

using progress::Figures;
using progress::HardFact;
using progress::SqliteJournal;

// Wednesday 2026-12-23 12:00 UTC; that week began on Monday 2026-12-21.
constexpr std::time_t kWednesdayNoon = 1798027200;
constexpr std::time_t kDay = 24 * 3600;

class ProgressFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  void TearDown() override {
    ::unsetenv("TZ");
    ::tzset();
  }
  // Records a quiz as if it ended at `when`.
  void recordAt(std::time_t when, const progress::QuizRow& q) {
    now = when;
    ASSERT_TRUE(book.record(q));
    now = kWednesdayNoon;
  }

  // Declared before the book because members are built in order of declaration, and the book's
  // clock reads it.
  std::time_t now = kWednesdayNoon;
  SqliteJournal book{[this] { return now; }};
};

TEST_F(ProgressFigures, AnEmptyBookShowsNothing) {
  const Figures f = book.figures(kCharted);
  EXPECT_EQ(f.quizzes, 0);
  EXPECT_EQ(f.secondsAllTime, 0);
  EXPECT_TRUE(f.hardFacts.empty());
  ASSERT_EQ(f.lastRights.size(), kCharted.size());
  for (const auto& rights : f.lastRights) EXPECT_TRUE(rights.empty());
}

// One chart per operation asked for, in that order, from a book that keeps
// nothing as well.
TEST_F(ProgressFigures, ChartsComeOnePerOperationAskedInThatOrder) {
  recordAt(kWednesdayNoon, quiz("x", 4));
  recordAt(kWednesdayNoon, quiz("+", 7));
  constexpr std::array<std::string_view, 3> asked{"x", "mix", "+"};
  EXPECT_EQ(book.figures(asked).lastRights, (std::vector<std::vector<int>>{{4}, {}, {7}}));
  EXPECT_TRUE(book.figures().lastRights.empty());
  progress::NullJournal none;
  EXPECT_EQ(none.figures(asked).lastRights, (std::vector<std::vector<int>>(3)));
}

TEST_F(ProgressFigures, TheChartHoldsEachOperationsLast30QuizzesOldestFirst) {
  for (int i = 0; i < 35; ++i) recordAt(kWednesdayNoon, quiz("+", i % 11));
  recordAt(kWednesdayNoon, quiz("x", 4));
  recordAt(kWednesdayNoon, quiz("mix", 8));
  recordAt(kWednesdayNoon, quiz("x", 6));
  const Figures f = book.figures(kCharted);
  std::vector<int> expectedPlus;
  for (int i = 5; i < 35; ++i) expectedPlus.push_back(i % 11);
  EXPECT_EQ(f.lastRights[0], expectedPlus);
  EXPECT_TRUE(f.lastRights[1].empty()) << "no subtraction yet";
  EXPECT_EQ(f.lastRights[2], (std::vector<int>{4, 6}));
  EXPECT_TRUE(f.lastRights[3].empty());
  EXPECT_EQ(f.lastRights[4], std::vector<int>{8});
  EXPECT_EQ(f.quizzes, 38);
}

// Each bar knows its quiz's level, in step with its right answers: practice
// rounds (level 0) and the three levels alike, the oldest dropped together.
TEST_F(ProgressFigures, EachBarOfTheChartKnowsItsQuizsLevel) {
  std::vector<int> expectedLevels, expectedRights;
  for (int i = 0; i < 33; ++i) {
    progress::QuizRow q = quiz("-", i % 11);
    q.level = i % 4;
    recordAt(kWednesdayNoon, q);
    if (i >= 3) {
      expectedLevels.push_back(i % 4);
      expectedRights.push_back(i % 11);
    }
  }
  const Figures f = book.figures(kCharted);
  EXPECT_EQ(f.lastLevels[1], expectedLevels);
  EXPECT_EQ(f.lastRights[1], expectedRights);
  EXPECT_TRUE(f.lastLevels[0].empty());
}

// The week starts on Monday 00:00 local time: a quiz on Sunday evening is last week's.
TEST_F(ProgressFigures, PracticeTimeThisWeekAndAllTime) {
  const std::time_t mondayStart = kWednesdayNoon - 2 * kDay - 12 * 3600;
  recordAt(mondayStart - 60, quiz("+", 5, "1 + 1 = ", 3.0f));  // Sunday 23:59: 30 s
  recordAt(mondayStart, quiz("+", 5, "1 + 1 = ", 2.5f));       // Monday 00:00: 25 s
  recordAt(kWednesdayNoon, quiz("-", 5, "3 - 1 = ", 6.0f));    // 60 s
  const Figures f = book.figures(kCharted);
  EXPECT_DOUBLE_EQ(f.secondsThisWeek, 85.0);
  EXPECT_DOUBLE_EQ(f.secondsAllTime, 115.0);

  now = kWednesdayNoon + 5 * kDay;  // the next Monday
  EXPECT_DOUBLE_EQ(book.figures(kCharted).secondsThisWeek, 0.0);
}

// Practice time is the time quizzes were on screen, feedback pauses and all;
// a quiz whose time on screen was not measured counts its answering time.
// Quizzes still waiting for the writer count as they will once written.
TEST_F(ProgressFigures, PracticeTimeIsTheTimeOnScreen) {
  progress::QuizRow shown = quiz("+", 5);  // 40 s of answering
  shown.secondsOnScreen = 61.25;
  recordAt(kWednesdayNoon, shown);
  recordAt(kWednesdayNoon, quiz("+", 5));
  const Figures f = book.figures(kCharted);
  EXPECT_DOUBLE_EQ(f.secondsThisWeek, 101.25);
  EXPECT_DOUBLE_EQ(f.secondsAllTime, 101.25);

  Figures waiting;
  progress::addQueued(waiting, {{shown, kWednesdayNoon}, {quiz("+", 5), kWednesdayNoon - 9 * kDay}},
                      kCharted, progress::startOfWeek(kWednesdayNoon), {},
                      [](std::string_view) { return std::pair<std::int64_t, std::int64_t>{}; });
  EXPECT_DOUBLE_EQ(waiting.secondsThisWeek, 61.25);
  EXPECT_DOUBLE_EQ(waiting.secondsAllTime, 101.25);
}

// A plain TEST runs no fixture SetUp, so the zone is set and cleared here.
TEST(ProgressWeek, StartsOnMondayAtMidnight) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  struct Case {
    std::time_t at;
    std::time_t weekStart;
  };
  const std::time_t monday = kWednesdayNoon - 2 * kDay - 12 * 3600;
  const Case cases[] = {{monday, monday},
                        {monday - 1, monday - 7 * kDay},
                        {monday + 7 * kDay - 1, monday},
                        {kWednesdayNoon, monday}};
  for (const Case& c : cases) EXPECT_EQ(progress::startOfWeek(c.at), c.weekStart) << c.at;
  ::unsetenv("TZ");
  ::tzset();
}

// Missed means wrong or timed out; most missed first, then the larger share,
// then the fact; facts never missed are not listed; at most ten.
TEST_F(ProgressFigures, HardFactsAreTheTenMostMissed) {
  progress::QuizRow q = quiz("x", 0);
  q.questions.clear();
  auto add = [&q](const std::string& prompt, int missed, int asked, bool timeOuts = false) {
    for (int i = 0; i < asked; ++i) {
      const bool miss = i < missed;
      q.questions.push_back(question(prompt, !miss, 4.0f, miss && timeOuts));
    }
  };
  add("7 * 8 = ", 4, 5);
  add("6 * 7 = ", 3, 3, true);  // timed out every time
  add("9 * 9 = ", 3, 6);
  add("2 * 2 = ", 0, 4);
  for (int n = 1; n <= 9; ++n) add(std::to_string(n) + " * 1 = ", 1, 2);
  recordAt(kWednesdayNoon, q);

  const Figures f = book.figures(kCharted);
  const std::vector<HardFact> expected{{"7 * 8 = ", 4, 5}, {"6 * 7 = ", 3, 3}, {"9 * 9 = ", 3, 6},
                                       {"1 * 1 = ", 1, 2}, {"2 * 1 = ", 1, 2}, {"3 * 1 = ", 1, 2},
                                       {"4 * 1 = ", 1, 2}, {"5 * 1 = ", 1, 2}, {"6 * 1 = ", 1, 2},
                                       {"7 * 1 = ", 1, 2}};
  EXPECT_EQ(f.hardFacts, expected);
}

// Every question comes back as recorded, in order, with its quiz's fields.
TEST_F(ProgressFigures, EachQuestionIsKeptAsAnswered) {
  progress::QuizRow q = quiz("/", 1, "8 / 2 = ", 2.25f);
  q.level = 3;
  q.questions[1] = question("9 / 3 = ", false, 10.0f, true);
  recordAt(kWednesdayNoon - 60, q);
  std::vector<progress::QuestionRow> rows;
  book.forEachQuestion([&rows](const progress::QuestionRow& r) { rows.push_back(r); });
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].quiz, 1);
  EXPECT_EQ(rows[0].endedAt, kWednesdayNoon - 60);
  EXPECT_EQ(rows[0].level, 3);
  EXPECT_EQ(rows[0].operation, "/");
  EXPECT_EQ(rows[0].position, 1);
  EXPECT_EQ(rows[0].question.prompt, "8 / 2 = ");
  EXPECT_EQ(rows[0].question.shown, (std::array<int, 3>{5, 6, 7}));
  EXPECT_EQ(rows[0].question.pressed, 6);
  EXPECT_TRUE(rows[0].question.right);
  EXPECT_FLOAT_EQ(rows[0].question.seconds, 2.25f);
  EXPECT_EQ(rows[1].position, 2);
  EXPECT_EQ(rows[1].question.prompt, "9 / 3 = ");
  EXPECT_FALSE(rows[1].question.pressed.has_value());
  EXPECT_TRUE(rows[1].question.timedOut);
  EXPECT_FALSE(rows[1].question.right);
}

}  // namespace
}  // namespace ms::test
