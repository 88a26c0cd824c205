#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"

namespace ms::test {
namespace {

TEST_F(GameFixture, LeavingAndContinuingKeepsCountsQuestionLayoutAndCountdown) {
  toMainMenu();
  startQuiz("medium", "btn_minus");
  for (int i = 0; i < 4; ++i) answer(2, i != 1);
  h->run(3.0);
  const QuizState before = *record(2);
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  h->step();
  EXPECT_EQ(key(keys::kPausedScene), build::kPlay2);
  EXPECT_TRUE(h->shown("resume"));
  EXPECT_TRUE(h->shown("game"));
  h->run(5.0);  // time in the menu does not count against the question

  tapShown("resume");
  ASSERT_TRUE(runUntilScene(build::kPlay2, 1.0));
  const QuizState& after = *record(2);
  EXPECT_EQ(after.correctAnswers, 3);
  EXPECT_EQ(after.incorrectAnswers, 1);
  EXPECT_EQ(after.vypis, before.vypis);
  EXPECT_EQ(after.randomInstance, before.randomInstance);
  EXPECT_NEAR(after.timeLeft, before.timeLeft, 0.05f);
  EXPECT_FALSE(h->shown("game"));
  h->step();
  EXPECT_EQ(h->text("txtVypis"), *before.vypis);
}

// A quiz left during the pause after its tenth answer has nothing left to
// ask: Continue shows its score, and game time is running again.
TEST_F(GameFixture, LeavingDuringTheTenthPauseThenContinueShowsTheScore) {
  toMainMenu();
  startQuiz("easy", "btn_all");
  for (int i = 0; i < 9; ++i) answer(1, true);
  tapShown(wrongSlot(1));  // the tenth answer; its pause is now pending
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  EXPECT_EQ(h->engine().time().scale(), 1.0f);
  EXPECT_EQ(record(1)->randomInstance, -1);
  h->step();
  tapShown("resume");
  ASSERT_TRUE(runUntilScene(build::kScore, 1.0));
  h->step();
  EXPECT_EQ(h->text("txtcor"), "9");
  EXPECT_EQ(h->text("txtincor"), "1");
  EXPECT_EQ(h->text("txtdif"), "Random - Easy");
}

TEST_F(GameFixture, ContinueWithAStoredSceneOutsideTheBuildStaysOnTheMenu) {
  store.write(keys::kResume, 1);
  store.write(keys::kPausedScene, 42);
  toMainMenu();
  tapShown("resume");
  h->run(0.5);
  EXPECT_EQ(scene(), build::kMainMenu);
  int errors = 0;
  for (const auto& line : h->log().lines()) errors += line.level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 1);
}

TEST_F(GameFixture, ContinueAfterARelaunchStartsThatLevelAfresh) {
  // The store remembers a quiz left in an earlier run; its record did not survive.
  store.write(keys::kResume, 1);
  store.write(keys::kPausedScene, build::kPlay3);
  store.write(keys::kHard, 1);
  store.write(keys::kPlus, 1);
  toMainMenu();
  tapShown("resume");
  ASSERT_TRUE(runUntilScene(build::kPlay3, 1.0));
  h->step();
  EXPECT_FALSE(h->text("txtVypis").empty()) << "a real first question, not an empty prompt";
  EXPECT_EQ(h->text("txtCorrect"), "0");
}

}  // namespace
}  // namespace ms::test
