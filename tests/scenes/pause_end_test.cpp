// The frame a feedback pause ends in, as the child sees it.
#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"

namespace ms::test {
namespace {

// Menu pressed in the frame the tenth answer's pause runs out: the quiz is
// over, the score screen opens, and the music panel stays off it.
TEST_F(GameFixture, MenuInTheFrameTheLastPauseEndsLeavesThePanelOffTheScoreScreen) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  for (int i = 0; i < 9; ++i) answer(1, true);
  tapShown(rightSlot(1));  // the tenth answer: its one real second starts now
  h->step(0.6f);
  ASSERT_TRUE(h->press("btnMenu"));
  h->step(0.6f);  // the Menu press and the end of the pause in one frame
  ASSERT_TRUE(runUntilScene(build::kScore, 1.0));
  for (int i = 0; i < 3; ++i) {
    h->step();
    EXPECT_FALSE(h->shown("game")) << "frame " << i << " of the score screen";
  }
  EXPECT_EQ(h->text("txtcor"), "10");
}

// When the next question opens, its prompt, title, countdown and answers
// all change in one frame: no frame shows new answers under an old prompt.
TEST_F(GameFixture, ANewQuestionsPromptAndAnswersChangeInTheSameFrame) {
  toMainMenu();
  startQuiz("medium", "btn_all");
  for (int question = 0; question < 6; ++question) {
    tapShown(question % 2 ? rightSlot(2) : wrongSlot(2));
    int frames = 0;
    while (!h->shown("1") && frames++ < 120) h->step();
    ASSERT_TRUE(h->shown("1")) << "the answers came back";
    const QuizState& q = *record(2);
    SCOPED_TRACE(*q.vypis);
    EXPECT_EQ(h->text("txtVypis"), *q.vypis);
    EXPECT_EQ(h->text("txtDifficulty"), *q.text);
    EXPECT_EQ(h->text("txtTime"), "10s");
    EXPECT_EQ(h->text(rightSlot(2)), std::to_string(q.outcome));
  }
}

// The first frame of a quiz opened with Play, at every level: the question's
// prompt and title are on screen with its answers, never a frame behind them
// (a first quiz showed new answers under an empty prompt, a later one under
// the last quiz's prompt).
TEST_F(GameFixture, AQuizsFirstFrameShowsItsPromptWithItsAnswers) {
  struct Row {
    const char* level;
    int levelNumber;
    const char* play;
    const char* prompt;
  };
  const Row rows[] = {{"easy", 1, "play1_plus", "operations"},
                      {"medium", 2, "play2_plus", "txtVypis"},
                      {"hard", 3, "play3_plus", "txtVypis"},
                      {"easy", 1, "play1_plus", "operations"}};  // over an old prompt
  toMainMenu();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    tapShown(row.level);
    h->step();
    tapShown(row.play);
    ASSERT_TRUE(runUntilScene(build::kPlay1 + row.levelNumber - 1, 1.0));
    const QuizState& q = *record(row.levelNumber);
    for (int frame = 0; frame < 3; ++frame) {
      if (!h->text("1").empty()) {  // the answers are up
        EXPECT_EQ(h->text(row.prompt), q.vypis.value_or("")) << "frame " << frame;
        EXPECT_EQ(h->text("txtDifficulty"), q.text.value_or("")) << "frame " << frame;
      }
      h->step();
    }
    ASSERT_TRUE(h->press("btnMenu"));
    ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
    h->step();
  }
}

}  // namespace
}  // namespace ms::test
