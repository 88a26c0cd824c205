// The quiz at its edges: a tap beats a timeout in the same frame, the
// countdown never reads "-0s", the sound switch silences the quiz, and leaving
// mid-pause still closes the pause.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "quiz/countdown_text.hpp"
#include "quiz_controller_fixture.hpp"

namespace ms::quiztest {
namespace {

// --- a press pending when the time runs out wins ---------------------------

class QuizPressBeatsTimeoutTest : public QuizControllerFixture,
                                  public ::testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  int level() const override { return std::get<0>(GetParam()); }
};

// The first step leaves about 0.1 s, so the 0.25 s frame that carries the tap also takes the
// countdown below zero. The press must be judged and the timeout must not be counted as well.
TEST_P(QuizPressBeatsTimeoutTest, OneCountAndOnePause) {
  const bool pressRight = std::get<1>(GetParam());
  // This layout puts the answer in slot "1", which makes a tap on "2" the wrong press.
  scriptFirstQuestion(layoutIndexFor(level(), "1"));
  startQuiz();
  harness->step(9.9f);
  ASSERT_GT(q().timeLeft, 0.0f);

  harness->tap(pressRight ? "1" : "2", 0.25f);  // the countdown ends below 0 in this frame
  EXPECT_EQ(q().correctAnswers, pressRight ? 1 : 0);
  EXPECT_EQ(q().incorrectAnswers, pressRight ? 0 : 1);
  EXPECT_EQ(plays("audioCorrect"), pressRight ? 1 : 0);
  EXPECT_EQ(plays("audioUnCorrect"), pressRight ? 0 : 1);
  // A wrong press marks the right slot too, so the child sees the answer.
  EXPECT_EQ(shownMarkers(), pressRight ? "firstCorrect" : "firstCorrect secondInCorrect");
  // Held at 0 although the frame overran the end by about 0.15 s.
  EXPECT_EQ(q().timeLeft, 0.0f);
  EXPECT_EQ(harness->text("txtTime"), "0s");
  EXPECT_EQ(timeScale(), 0.0f);

  finishPause(0);  // a second pause would make draws nobody scripted
  // Two seconds of play in the next question: no second pause may end in them, and its countdown
  // goes from 10 to 8.
  for (int frame = 0; frame < 8; ++frame) harness->step(0.25f);
  EXPECT_EQ(harness->logCount("aaaa"), 1);
  EXPECT_EQ(q().correctAnswers + q().incorrectAnswers, 1);
  EXPECT_EQ(q().timeLeft, 8.0f);
}

INSTANTIATE_TEST_SUITE_P(LevelsAndPresses, QuizPressBeatsTimeoutTest,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Bool()),
                         [](const auto& p) {
                           return "L" + std::to_string(std::get<0>(p.param)) +
                                  (std::get<1>(p.param) ? "Right" : "Wrong");
                         });

// --- the countdown text ------------------------------------------------------

TEST(QuizCountdownText, WholeSecondsHalvesAwayFromZeroNeverNegative) {
  // The halves 2.5 and 0.5 tell rounding away from zero from rounding to even, which would give 2
  // and 0. The values -0.0 and -0.3 round to negative zero, which could print with a minus sign,
  // and -0.5 would round to -1 without a floor at 0.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{10.0f, "10s"}, {9.6f, "10s"}, {9.5f, "10s"}, {9.4f, "9s"},
               {2.5f, "3s"},   {0.5f, "1s"},  {0.4f, "0s"},  {0.0f, "0s"},
               {-0.0f, "0s"},  {-0.3f, "0s"}, {-0.5f, "0s"}, {-2.0f, "0s"}};
  for (const auto& c : cases) {
    EXPECT_EQ(quiz::countdownText(c.seconds), c.text) << c.seconds << " s left";
  }
}

class QuizCountdownTextTest : public QuizLevelTest {};

TEST_P(QuizCountdownTextTest, TimeoutFrameReadsZeroEvenAfterALongFrame) {
  scriptFirstQuestion(0);
  startQuiz();
  harness->step(9.0f);
  // One second was left, so the raw countdown would be -2; it still counts as a single wrong
  // answer.
  harness->step(3.0f);  // two seconds past the end in one frame
  EXPECT_EQ(q().incorrectAnswers, 1);
  EXPECT_EQ(harness->text("txtTime"), "0s");
}

INSTANTIATE_TEST_SUITE_P(Levels, QuizCountdownTextTest, ::testing::Values(1, 2, 3), levelName);

// --- the sound switch ----------------------------------------------------------

enum class Event { Right, Wrong, Timeout, Unmatched };

// The two stored switch values, what happens to the question, and whether a sound is expected.
struct SoundRow {
  const char* name;
  int soundOff;
  int soundOn;
  Event event;
  bool heard;
};

class QuizSoundSwitchTest : public QuizControllerFixture,
                            public ::testing::WithParamInterface<std::tuple<int, SoundRow>> {
 protected:
  int level() const override { return std::get<0>(GetParam()); }
};

TEST_P(QuizSoundSwitchTest, QuizSoundsFollowTheSwitch) {
  const SoundRow& row = std::get<1>(GetParam());
  // Both keys are written before the quiz starts, so the scene begins with the row's setting.
  store.write(keys::kSoundOff, row.soundOff);
  store.write(keys::kSoundOn, row.soundOn);
  scriptFirstQuestion(layoutIndexFor(level(), "1"));
  // A third button named "x" stands in for slot "3", giving the test something to tap that matches
  // no slot.
  startQuiz({{"1", "2", "x"}});
  harness->step(0.25f);

  if (row.event == Event::Right) harness->tap("1", 0.25f);
  if (row.event == Event::Wrong) harness->tap("2", 0.25f);
  // With 0.25 s already gone, this frame runs past the 10 s limit.
  if (row.event == Event::Timeout) harness->step(10.0f);
  if (row.event == Event::Unmatched) {
    // The unmatched tap is given one more draw than the other events.
    random.push({0});
    harness->tap("x", 0.25f);
  }
  EXPECT_EQ(q().correctAnswers + q().incorrectAnswers, 1) << "silence changes no judging";
  // Timeouts and unmatched taps share the wrong-answer sound.
  const char* source = row.event == Event::Right ? "audioCorrect" : "audioUnCorrect";
  EXPECT_EQ(plays(source), row.heard ? 1 : 0);
  // The sum over both sources also catches the other sound being played by mistake.
  EXPECT_EQ(plays("audioCorrect") + plays("audioUnCorrect"), row.heard ? 1 : 0);
}

// What is heard depends on soundOff alone: 1 silences even with soundOn at 1, and a store with
// both at 0 is audible.
const SoundRow kSoundRows[] = {
    {"OffRight", 1, 0, Event::Right, false},      {"OffWrong", 1, 0, Event::Wrong, false},
    {"OffTimeout", 1, 0, Event::Timeout, false},  {"OffUnmatched", 1, 0, Event::Unmatched, false},
    {"OffWinsOverOn", 1, 1, Event::Wrong, false}, {"OnRight", 0, 1, Event::Right, true},
    {"OnTimeout", 0, 1, Event::Timeout, true},    {"NeverChosenWrong", 0, 0, Event::Wrong, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, QuizSoundSwitchTest,
                         ::testing::Combine(::testing::Values(1, 2, 3),
                                            ::testing::ValuesIn(kSoundRows)),
                         [](const auto& p) {
                           return "L" + std::to_string(std::get<0>(p.param)) +
                                  std::get<1>(p.param).name;
                         });

// --- leaving the scene during a feedback pause -----------------------------------

class QuizLeaveMidPauseTest : public QuizLevelTest {
 protected:
  // The load takes effect in the following frame, hence the step before the scene name is checked.
  // An ASSERT failing here leaves only this helper, and the calling test carries on.
  void leaveForMenu() {
    ASSERT_TRUE(harness->engine().loadScene("MainMenu"));
    harness->step(0.25f);
    ASSERT_EQ(harness->engine().activeSceneName(), "MainMenu");
  }
};

// Leaving has to do at once what the end of the pause would have done: deal the next question,
// refill the countdown and restore the time scale.
TEST_P(QuizLeaveMidPauseTest, RecordStepsCompleteAndContinueOpensTheNextQuestion) {
  scriptFirstQuestion(layoutIndexFor(level(), "1"));
  startQuiz();
  harness->step(2.0f);
  harness->tap("1", 0.25f);
  ASSERT_EQ(timeScale(), 0.0f);

  const int next = layoutCount() - 1;
  // Queued before leaving, because the next question is drawn during the scene change.
  scriptNextQuestion(next);
  leaveForMenu();
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(q().vypis, nextPrompt());
  EXPECT_EQ(q().timeLeft, 10.0f);
  EXPECT_EQ(bar().timeLeft, 10.0f);
  EXPECT_EQ(q().randomInstance, next);
  EXPECT_EQ(q().correctAnswers, 1);
  EXPECT_EQ(q().incorrectAnswers, 0);
  EXPECT_EQ(harness->logCount("aaaa"), 1);
  EXPECT_EQ(random.remaining(), 0u);

  // Two seconds in the menu, longer than the one-second pause, so a pause still running would show
  // up as a second log line.
  for (int frame = 0; frame < 8; ++frame) harness->step(0.25f);  // the pause is gone for good
  EXPECT_EQ(harness->logCount("aaaa"), 1);
  EXPECT_EQ(harness->engine().activeSceneName(), "MainMenu");

  ASSERT_TRUE(harness->engine().loadScene("Play"));  // Continue
  // Both half-second frames count against the fresh 10 s, giving 9.
  harness->step(0.5f);
  harness->step(0.5f);
  EXPECT_EQ(q().timeLeft, 9.0f) << "game time runs in the continued quiz";
  EXPECT_EQ(prompt(), nextPrompt());
  EXPECT_EQ(q().correctAnswers + q().incorrectAnswers, 1) << "nothing counted twice";
  EXPECT_TRUE(slotsShown());
  EXPECT_EQ(shownMarkers(), "");
}

TEST_P(QuizLeaveMidPauseTest, LeavingTheTenthPauseEndsTheQuizWithoutScore) {
  scriptFirstQuestion(layoutIndexFor(level(), "1"));
  startQuiz();
  // Nine answers are written straight into the record, so the tap below is the tenth and its pause
  // the last.
  q().correctAnswers = 6;
  q().incorrectAnswers = 3;
  harness->tap("2", 0.25f);
  ASSERT_EQ(q().incorrectAnswers, 4);

  scriptNextQuestion(0);
  leaveForMenu();
  // -1 is no layout index: the quiz has ended, yet no further scene load may pull the child out of
  // the menu.
  EXPECT_EQ(q().randomInstance, -1);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(harness->engine().loadPending());
  harness->step(0.25f);
  EXPECT_EQ(harness->engine().activeSceneName(), "MainMenu");
}

// With no pause to finish, leaving deals no question and logs nothing; the countdown stops at the
// 8 s left after the two-second step, without losing the 0.25 s of the scene change.
TEST_P(QuizLeaveMidPauseTest, LeavingAnOpenQuestionKeepsTheRecordAsItStands) {
  scriptFirstQuestion(2);
  startQuiz();
  harness->step(2.0f);
  // A copy, since the comparison below needs the prompt as it was before leaving.
  const auto promptNow = q().vypis;
  leaveForMenu();
  EXPECT_EQ(q().timeLeft, 8.0f);
  EXPECT_EQ(q().randomInstance, 2);
  EXPECT_EQ(q().vypis, promptNow);
  EXPECT_EQ(harness->logCount("aaaa"), 0);
  EXPECT_EQ(timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, QuizLeaveMidPauseTest, ::testing::Values(1, 2, 3), levelName);

}  // namespace
}  // namespace ms::quiztest
