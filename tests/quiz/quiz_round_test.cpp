// A quiz over several questions: the feedback pause, the unmatched press, the
// tenth answer and a quiz continued from its record.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "quiz_controller_fixture.hpp"

namespace ms::quiztest {
namespace {

using std::pair;

// Drives a whole quiz frame by frame at levels 1 to 3 and compares the quiz state, the bar's own
// copy of the countdown, the texts on screen and the recorded draws. A test first queues the draws
// it expects, then steps or taps with a frame length in seconds, then reads the results. Draws
// must be queued before the frame that uses them, because an unplanned draw throws. Frame lengths
// are binary fractions such as 0.25, so the countdown can be compared exactly.
class QuizRoundTest : public QuizLevelTest {};

TEST_P(QuizRoundTest, PauseLastsOneRealSecondWhileGameTimeStandsStill) {
  // Puts the right answer on slot "1", so the tap below counts as correct at every level.
  scriptFirstQuestion(layoutIndexFor(level(), "1"));
  startQuiz();
  harness->step(3.0f);
  harness->tap("1", 0.25f);
  ASSERT_EQ(q().correctAnswers, 1);
  const float fill = harness->fill("bar");
  // 10 - 3.0 - 0.25 leaves 6.75 seconds, and 6.75 / 10 gives 0.675, which has no exact float form
  // and so needs the tolerant comparison.
  EXPECT_FLOAT_EQ(fill, 0.675f);

  // Three frames of 0.25 cover only 0.75 real seconds, so the fourth frame, further down, is the
  // one that ends the pause.
  for (int frame = 0; frame < 3; ++frame) {
    harness->step(0.25f);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(q().timeLeft, 6.75f);
    EXPECT_EQ(harness->text("txtTime"), "7s");
    EXPECT_EQ(harness->fill("bar"), fill);
    EXPECT_EQ(shownMarkers(), "firstCorrect");
    EXPECT_TRUE(revealShown());
  }
  EXPECT_EQ(harness->logCount("aaaa"), 0);

  const int next = layoutCount() - 1;  // the whole list is drawn from, 11 at level 2
  scriptNextQuestion(next);
  harness->step(0.25f);  // one real second after the judging frame
  EXPECT_EQ(harness->logCount("aaaa"), 1);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(q().timeLeft, 10.0f);
  EXPECT_EQ(bar().timeLeft, 10.0f);
  EXPECT_EQ(q().randomInstance, next);
  EXPECT_EQ(random.ranges().back(), pair(0, layoutCount())) << "the layout is drawn last";
  EXPECT_EQ(q().vypis, nextPrompt());
  EXPECT_EQ(shownMarkers(), "");
  EXPECT_TRUE(slotsShown());

  // The new question loses its first 0.25 here, not in the frame that drew it. The texts and the
  // bar are checked after this further frame, the state before it.
  harness->step(0.25f);
  EXPECT_EQ(q().timeLeft, 9.75f);
  EXPECT_EQ(harness->text("txtTime"), "10s");
  EXPECT_FLOAT_EQ(harness->fill("bar"), 0.975f);
  EXPECT_EQ(prompt(), nextPrompt());
  const std::string rightSlot(hooks(level()).layout[static_cast<std::size_t>(next)]);
  EXPECT_EQ(harness->text(rightSlot), std::to_string(q().outcome));
}

TEST_P(QuizRoundTest, UnmatchedPressRestartsTheSameQuestion) {
  scriptFirstQuestion(0);
  startQuiz({{"1", "2", "x"}});  // a slot object under a name that is no slot
  harness->step(3.0f);
  const auto promptBefore = q().vypis;

  // One queued draw is enough: only the layout is drawn again, while the prompt stays.
  random.push({layoutCount() - 1});
  // A zero-length frame, so the restarted countdown can be checked at exactly 10.
  harness->tap("x", 0.0f);
  EXPECT_EQ(q().incorrectAnswers, 1);
  EXPECT_EQ(q().correctAnswers, 0);
  EXPECT_EQ(plays("audioUnCorrect"), 1);
  EXPECT_EQ(q().randomInstance, layoutCount() - 1);
  EXPECT_EQ(random.ranges().back(), pair(0, layoutCount()));
  EXPECT_EQ(q().timeLeft, 10.0f);
  EXPECT_EQ(bar().timeLeft, 10.0f);
  EXPECT_EQ(q().vypis, promptBefore);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(harness->shown("x") && harness->shown("1") && !harness->shown("1st"));
  EXPECT_EQ(shownMarkers(), "");

  // 8 * 0.25 takes 2 seconds off the 10. A one-second pause would have left 9 instead of 8.
  for (int frame = 0; frame < 8; ++frame) harness->step(0.25f);  // no pause, no draws
  EXPECT_EQ(harness->logCount("aaaa"), 0);
  EXPECT_EQ(q().timeLeft, 8.0f);
}

TEST_P(QuizRoundTest, TenthAnswerOpensScoreWithCountsSummingToTen) {
  const int layout = layoutIndexFor(level(), "2");
  scriptFirstQuestion(layout);
  startQuiz();
  // Five R, three W and two T: a timeout counts as incorrect, which gives the 5 and 5 checked at
  // the end.
  const std::string plan = "RWTRRWTRWR";  // right, wrong, timeout
  for (std::size_t i = 0; i < plan.size(); ++i) {
    SCOPED_TRACE("answer " + std::to_string(i + 1));
    ASSERT_EQ(harness->engine().activeSceneName(), "Play");
    harness->step(0.25f);
    if (plan[i] == 'R') harness->tap("2", 0.25f);
    if (plan[i] == 'W') harness->tap("1", 0.25f);
    // At most 9.75 seconds are left at this point, so one 10-second frame is sure to run the
    // countdown out.
    if (plan[i] == 'T') harness->step(10.0f);
    // The same layout is passed every round, which keeps "2" right and "1" wrong for the whole
    // plan.
    finishPause(layout);
    EXPECT_EQ(q().correctAnswers + q().incorrectAnswers, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(q().randomInstance, -1);
  EXPECT_EQ(random.remaining(), 0u) << "one more question was drawn after the tenth answer";

  // The scene is checked only after this extra frame; the loop still expects "Play" at the start
  // of the tenth answer.
  harness->step(0.25f);
  EXPECT_EQ(harness->engine().activeSceneName(), "Score");
  EXPECT_EQ(q().correctAnswers, 5);
  EXPECT_EQ(q().incorrectAnswers, 5);
  EXPECT_TRUE(q().text.has_value());
  EXPECT_EQ(timeScale(), 1.0f);
}

TEST_P(QuizRoundTest, ContinuedQuizGoesOnFromItsRecord) {
  // The record is filled in before the first frame, so the scene finds a quiz already under way,
  // with four answers given.
  QuizState& record = q();
  record.randomInstance = 3;
  record.timeLeft = 6.5f;
  record.correctAnswers = 2;
  record.incorrectAnswers = 2;
  record.vypis = "8 - 3 = ";
  record.outcome = 5;
  harness->step(0.0f);  // Continue: no reset, so no draw

  EXPECT_TRUE(random.ranges().empty());
  EXPECT_EQ(store.read(keys::kLastLevel), level());
  EXPECT_EQ(prompt(), "8 - 3 = ");
  EXPECT_EQ(harness->text("txtTime"), "7s");
  EXPECT_EQ(harness->text("txtCorrect"), "2");
  harness->step(0.5f);
  EXPECT_EQ(q().timeLeft, 6.0f);
  EXPECT_EQ(harness->text("txtTime"), "6s");
  // Layout index 3 names the slot that must show the record's outcome, 5.
  EXPECT_EQ(harness->text(std::string(hooks(level()).layout[3])), "5");
  // No question has ended in this process, so the bar's copy is still 0.
  EXPECT_EQ(harness->logCount("Cas vyprsal"), 2);
  // The image stays full instead of showing 6.0 / 10 = 0.6, and the two log lines match the two
  // frames stepped above.
  EXPECT_EQ(harness->fill("bar"), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, QuizRoundTest, ::testing::Values(1, 2, 3), levelName);

}  // namespace
}  // namespace ms::quiztest
