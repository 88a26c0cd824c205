// The quiz controller frame by frame: countdown, timeout, judging, the
// feedback pause and the end of a quiz.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "quiz_controller_fixture.hpp"

namespace ms::quiztest {
namespace {

using std::pair;

// Drives a whole quiz scene through the fixture, one frame at a time, and reads the result from
// the texts, sounds, time scale and record. Each test scripts the draws for a question before the
// frame that makes them, starts the quiz, then lets time pass or taps a slot. A timeout or a
// judged answer sets the time scale to 0 and opens the feedback, and about a second of further
// frames brings the next question. The first group of tests covers the start and the countdown,
// the second the judging, both at all three levels.
const char* additionTitle(int level) {
  const char* titles[] = {"Addition - Easy", "Addition - Medium", "Addition - Hard"};
  return titles[level - 1];
}

TEST_P(QuizLevelTest, FirstFrameDrawsALayoutAndShowsItsQuestionAtOnce) {
  q().vypis = "9 + 9 = ";  // the last quiz's question, replaced in the first frame
  q().text = "Old title";
  // The highest index a draw from 0 up to layoutCount() can give.
  scriptFirstQuestion(layoutCount() - 1);
  startQuiz();

  EXPECT_EQ(store.read(keys::kLastLevel), level());
  EXPECT_EQ(store.read(keys::kBarLevel), level());
  EXPECT_EQ(q().randomInstance, layoutCount() - 1);
  // One draw for the layout and two for the operands, so nothing was redrawn.
  ASSERT_EQ(random.ranges().size(), 3u);
  EXPECT_EQ(random.ranges()[0], pair(0, layoutCount())) << "the layout is drawn first";
  // The same draws 3 and 4 are read differently: level 1 adds the second to the first and asks 3 +
  // 7.
  const std::string newPrompt = level() == 1 ? "3 + 7 = " : "3 + 4 = ";
  EXPECT_EQ(prompt(), newPrompt) << "the prompt goes up with the answers";
  EXPECT_EQ(harness->text("txtDifficulty"), additionTitle(level()));

  // A frame of zero length refreshes the texts without using up any of the ten seconds.
  harness->step(0.0f);
  EXPECT_EQ(prompt(), newPrompt);
  EXPECT_EQ(harness->text("txtDifficulty"), additionTitle(level()));
  EXPECT_EQ(harness->text("txtTime"), "10s");
  EXPECT_EQ(harness->text("txtCorrect"), "0");
  EXPECT_EQ(harness->text("txtInCorrect"), "0");
}

TEST_P(QuizLevelTest, CountdownTimesOutOnlyBelowZero) {
  scriptFirstQuestion(0);
  startQuiz();
  // Four steps of 2.5 take 10 to exactly 0 without rounding error, which the boundary check below
  // relies on. A half second left shows as the next whole one, so 7.5 reads 8s.
  const char* texts[] = {"8s", "5s", "3s", "0s"};  // 7.5, 5, 2.5, exactly 0
  for (const char* expected : texts) {
    harness->step(2.5f);
    EXPECT_EQ(harness->text("txtTime"), expected);
  }
  EXPECT_EQ(q().timeLeft, 0.0f);
  EXPECT_EQ(q().incorrectAnswers, 0) << "exactly 0 is no timeout";
  EXPECT_TRUE(slotsShown());

  // The step would leave -0.25, but the countdown is held at 0, as checked below.
  harness->step(0.25f);  // below 0: timeout
  EXPECT_EQ(q().incorrectAnswers, 1);
  EXPECT_EQ(harness->text("txtInCorrect"), "1") << "a timeout's count shows in its own frame";
  EXPECT_EQ(harness->text("txtTime"), "0s");
  EXPECT_EQ(q().timeLeft, 0.0f);
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_EQ(plays("audioUnCorrect"), 1);
  EXPECT_EQ(plays("audioCorrect"), 0);
  EXPECT_TRUE(revealShown());
  EXPECT_EQ(shownMarkers(), "") << "a timeout marks nothing";

  finishPause(1);
  EXPECT_EQ(q().incorrectAnswers, 1) << "no second timeout during the pause";
  // A full 10 shows that the frame ending the pause takes nothing off the new countdown; the frame
  // after it is the first to count.
  EXPECT_EQ(q().timeLeft, 10.0f);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(slotsShown());
  harness->step(0.25f);
  EXPECT_EQ(q().timeLeft, 9.75f);
}

INSTANTIATE_TEST_SUITE_P(Levels, QuizLevelTest, ::testing::Values(1, 2, 3), levelName);

// One row per judged case: the pressed slot, the slot holding the answer, and
// the markers a child then sees.
struct JudgeRow {
  const char* pressed;
  const char* right;
  bool counted_right;
  // Names joined by spaces in the order shownMarkers() tests them, the Correct ones before the
  // InCorrect ones.
  const char* markers;
};

class QuizJudgingTest : public QuizControllerFixture,
                        public ::testing::WithParamInterface<std::tuple<int, JudgeRow>> {
 protected:
  int level() const override { return std::get<0>(GetParam()); }
};

TEST_P(QuizJudgingTest, CountsSoundsAndMarks) {
  const JudgeRow& row = std::get<1>(GetParam());
  // Picks a layout with the answer in the slot row.right, so the row decides whether the tap is
  // right.
  scriptFirstQuestion(layoutIndexFor(level(), row.right));
  startQuiz();
  harness->step(0.25f);

  harness->tap(row.pressed, 0.25f);
  EXPECT_EQ(q().correctAnswers, row.counted_right ? 1 : 0);
  EXPECT_EQ(q().incorrectAnswers, row.counted_right ? 0 : 1);
  EXPECT_EQ(q().selectedChoice, "n");
  EXPECT_EQ(plays("audioCorrect"), row.counted_right ? 1 : 0);
  EXPECT_EQ(plays("audioUnCorrect"), row.counted_right ? 0 : 1);
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(revealShown());
  EXPECT_EQ(shownMarkers(), row.markers);
  EXPECT_EQ(harness->text("txtCorrect"), "0") << "a judged count shows from the next frame";
  EXPECT_EQ(harness->text("txtInCorrect"), "0");

  // Time is stopped, yet this frame still brings the counters up to date.
  harness->step(0.25f);
  EXPECT_EQ(harness->text("txtCorrect"), row.counted_right ? "1" : "0");
  EXPECT_EQ(harness->text("txtInCorrect"), row.counted_right ? "0" : "1");
  // Adding "st" to a slot's name gives the name of its reveal copy, as in "2st".
  for (const char* slot : {"1", "2", "3"}) {
    EXPECT_EQ(harness->text(std::string(slot) + "st"), harness->text(slot))
        << "the reveal copy shows what slot " << slot << " showed";
  }
  EXPECT_EQ(harness->text(std::string(row.right) + "st"), std::to_string(q().outcome));

  // One paused frame has already passed above, so two more and the final step make up the full
  // second, 4 x 0.25. That is why finishPause(), which runs four frames itself, is not used here.
  for (int frame = 0; frame < 2; ++frame) harness->step(0.25f);
  // Scripted before the last step, because that frame draws the next question.
  scriptNextQuestion(0);
  harness->step(0.25f);
  EXPECT_EQ(shownMarkers(), "");
  EXPECT_TRUE(slotsShown());
}

// All nine pairs of pressed and right slot. A right press shows a single marker, a wrong one shows
// two: the answer's slot and the pressed slot.
const JudgeRow kJudgeRows[] = {
    {"1", "1", true, "firstCorrect"},
    {"2", "2", true, "secondCorrect"},
    {"3", "3", true, "thirdCorrect"},
    {"1", "2", false, "secondCorrect firstInCorrect"},
    {"1", "3", false, "thirdCorrect firstInCorrect"},
    {"2", "1", false, "firstCorrect secondInCorrect"},
    {"2", "3", false, "thirdCorrect secondInCorrect"},
    {"3", "1", false, "firstCorrect thirdInCorrect"},
    {"3", "2", false, "secondCorrect thirdInCorrect"},
};

// Three levels times nine rows make 27 tests.
INSTANTIATE_TEST_SUITE_P(Rows, QuizJudgingTest,
                         ::testing::Combine(::testing::Values(1, 2, 3),
                                            ::testing::ValuesIn(kJudgeRows)),
                         [](const auto& p) {
                           // Gives names such as L2Pressed1Right3.
                           const JudgeRow& row = std::get<1>(p.param);
                           return "L" + std::to_string(std::get<0>(p.param)) + "Pressed" +
                                  row.pressed + "Right" + row.right;
                         });

}  // namespace
}  // namespace ms::quiztest
