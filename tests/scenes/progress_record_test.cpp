#include <vector>

#include "game_fixture.hpp"
#include "names/build_list.hpp"

namespace ms::test {
namespace {

// Keeps every quiz the game hands to the progress book.
class KeptQuizzes final : public progress::Journal {
 public:
  bool record(const progress::QuizRow& quiz) override {
    quizzes.push_back(quiz);
    return true;
  }
  progress::Figures readFigures(std::span<const std::string_view>) override { return {}; }
  std::vector<progress::QuizRow> quizzes;
};

class ProgressRecording : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    journal = &kept;
  }
  // What the child sees of the open question: its prompt and the three faces.
  struct Seen {
    std::string prompt;
    std::array<int, 3> faces;
  };
  Seen seen(const char* promptObject) const {
    return {h->text(promptObject),
            {std::stoi(h->text("1")), std::stoi(h->text("2")), std::stoi(h->text("3"))}};
  }
  KeptQuizzes kept;
};

// Every question as the child saw and answered it: the prompt, the three
// faces, the face pressed (none on a time-out), right or wrong, the time taken.
TEST_F(ProgressRecording, AFinishedQuizIsKeptOnceAsTheChildPlayedIt) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  std::vector<Seen> shown;
  std::vector<int> pressed;
  for (int i = 0; i < 10; ++i) {
    shown.push_back(seen("operations"));
    if (i == 3) {  // let it time out
      h->run(10.3);
      pressed.push_back(-1);
      h->run(1.1);
      continue;
    }
    h->run(i == 0 ? 2.0 : 0.5);
    const std::string slot = i % 4 == 1 ? wrongSlot(1) : rightSlot(1);
    pressed.push_back(std::stoi(h->text(slot)));
    answer(1, i % 4 != 1);
  }
  ASSERT_TRUE(runUntilScene(build::kScore, 1.0));
  h->run(2.0);

  ASSERT_EQ(kept.quizzes.size(), 1u);
  const progress::QuizRow& q = kept.quizzes[0];
  EXPECT_EQ(q.level, 1);
  EXPECT_EQ(q.operation, "+");
  EXPECT_EQ(q.right, 6);
  EXPECT_EQ(q.wrong, 4) << "two wrong taps, one time-out";
  ASSERT_EQ(q.questions.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    const progress::AnswerRow& a = q.questions[i];
    EXPECT_EQ(a.prompt, shown[i].prompt) << i;
    EXPECT_EQ(a.shown, shown[i].faces) << i;
    if (i == 3) {
      EXPECT_FALSE(a.pressed.has_value());
      EXPECT_TRUE(a.timedOut);
      EXPECT_FALSE(a.right);
      EXPECT_FLOAT_EQ(a.seconds, 10.0f);
    } else {
      EXPECT_EQ(a.pressed, pressed[i]) << i;
      EXPECT_FALSE(a.timedOut) << i;
      EXPECT_EQ(a.right, i % 4 != 1) << i;
    }
  }
  EXPECT_NEAR(q.questions[0].seconds, 2.0f, 0.05f);
  // answer() waits 1.1 s: the pause is 1 s, so the next question was open 0.1 s + 0.5 s.
  EXPECT_NEAR(q.questions[1].seconds, 0.6f, 0.05f);

  tapShown("back");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  EXPECT_EQ(kept.quizzes.size(), 1u) << "leaving the score screen keeps nothing more";
}

// A quiz left and never finished is not kept; one left and continued is kept
// whole, once, with the answers from before and after the break.
TEST_F(ProgressRecording, OnlyFinishedQuizzesAreKept) {
  toMainMenu();
  startQuiz("medium", "btn_x");
  for (int i = 0; i < 4; ++i) answer(2, true);
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  h->step();
  startQuiz("hard", "btn_minus");  // the medium quiz is abandoned
  for (int i = 0; i < 3; ++i) answer(3, i == 0);
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  h->step();
  EXPECT_TRUE(kept.quizzes.empty());

  tapShown("resume");
  ASSERT_TRUE(runUntilScene(build::kPlay3, 1.0));
  h->step();
  for (int i = 0; i < 7; ++i) answer(3, true);
  ASSERT_TRUE(runUntilScene(build::kScore, 1.0));
  h->step();
  ASSERT_EQ(kept.quizzes.size(), 1u);
  EXPECT_EQ(kept.quizzes[0].level, 3);
  EXPECT_EQ(kept.quizzes[0].operation, "-");
  EXPECT_EQ(kept.quizzes[0].right, 8);
  EXPECT_EQ(kept.quizzes[0].questions.size(), 10u);
}

// The time on screen runs from the quiz's first frame to the score screen:
// every feedback pause counts, the time in the menu between leaving and
// continuing does not, and one long stalled frame counts as half a second.
TEST_F(ProgressRecording, AQuizKeepsItsTimeOnScreen) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  h->run(2.0);
  h->step(5.0f);  // the machine stalls
  for (int i = 0; i < 4; ++i) answer(1, true);
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  h->run(30.0);
  tapShown("resume");
  ASSERT_TRUE(runUntilScene(build::kPlay1, 1.0));
  for (int i = 0; i < 6; ++i) answer(1, true);
  ASSERT_TRUE(runUntilScene(build::kScore, 1.0));
  h->step();

  ASSERT_EQ(kept.quizzes.size(), 1u);
  const progress::QuizRow& q = kept.quizzes[0];
  // 2 s reading, 0.5 s of the stall, ten answers of 1.1 s each (pauses
  // included); the 30 s in the menu are not there.
  EXPECT_NEAR(q.secondsOnScreen, 13.5, 0.2);
}

// Random mode files the quiz under "mix"; each question keeps its own operation.
TEST_F(ProgressRecording, AMixedQuizIsFiledAsMix) {
  toMainMenu();
  startQuiz("easy", "btn_all");
  for (int i = 0; i < 10; ++i) answer(1, true);
  ASSERT_TRUE(runUntilScene(build::kScore, 1.0));
  h->step();
  ASSERT_EQ(kept.quizzes.size(), 1u);
  EXPECT_EQ(kept.quizzes[0].operation, "mix");
  EXPECT_EQ(kept.quizzes[0].right, 10);
}

}  // namespace
}  // namespace ms::test
