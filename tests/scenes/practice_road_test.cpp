// A practice round played through the real scenes: from the menu's Practice
// button, on the quiz screen without a countdown, to its own score screen.
#include <optional>
#include <set>

#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "practice/teaching_order.hpp"
#include "support/answer_layout_table.hpp"

namespace ms::test {
namespace {

class PracticeRoad : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    journal = &book;
  }
  QuizState& round() { return *roundRecord(h->engine(), kPracticeLevel); }
  std::string slot(bool right) {
    const std::string rightOne(
        testsupport::answerLayouts(1)[static_cast<std::size_t>(round().randomInstance)]);
    return right ? rightOne : rightOne == "1" ? "2" : "1";
  }
  void startPractice(const std::string& operation) {
    toMainMenu();
    tapShown(operation);
    h->step();
    tapShown("btnPractice");
    ASSERT_TRUE(runUntilScene(build::kPractice, 1.0));
    h->step();
  }
  // Plays the round to its end, missing the questions at `misses`; the prompts seen.
  std::vector<std::string> playRound(const std::set<std::size_t>& misses) {
    std::vector<std::string> prompts;
    while (scene() == build::kPractice && prompts.size() < 30) {
      prompts.push_back(h->text("txtVypis"));
      tapShown(slot(!misses.contains(prompts.size() - 1)));
      h->run(1.1);
    }
    return prompts;
  }
  std::time_t now = 1'900'000'000;
  progress::SqliteJournal book{[this] { return now; }};
};

TEST_F(PracticeRoad, AFirstRoundMeetsTheFirstFactsAndBringsAMissedOneBack) {
  startPractice("btn_x");
  EXPECT_EQ(h->text("txtDifficulty"), "Practice \u00d7");
  EXPECT_FALSE(h->shown("txtTime"));
  EXPECT_FALSE(h->shown("bar"));
  EXPECT_EQ(key(keys::kLastLevel), 0) << "the quiz's stored level is not touched";
  const auto prompts = playRound({1});
  const auto& order = practice::teachingOrder('x');
  ASSERT_GE(prompts.size(), 11u);
  EXPECT_EQ(prompts[0], "0 * 0 = ");
  EXPECT_EQ(prompts[1], "0 * 1 = ");
  std::vector<std::size_t> missedShows;
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    if (prompts[i] == prompts[1]) missedShows.push_back(i);
    const auto fact = progress::factOf(prompts[i]);
    ASSERT_TRUE(fact) << prompts[i];
    EXPECT_LT(*practice::teachingRank(*fact), 3) << "only the first three facts are new";
  }
  ASSERT_GE(missedShows.size(), 2u);
  EXPECT_GE(missedShows[1], 3u) << "the missed fact came back two questions later or more";
  EXPECT_EQ(order[0].text(), "0 x 0");

  ASSERT_TRUE(runUntilScene(build::kPracticeScore, 1.0));
  h->step();
  EXPECT_EQ(h->text("txtcor"), std::to_string(prompts.size() - 1));
  EXPECT_EQ(h->text("txtincor"), "1");
  EXPECT_EQ(book.figures().quizzes, 1);
  EXPECT_EQ(book.facts('x').facts.size(), 3u);
  // Each fact came at least three times, each last twice right and fast.
  for (const char* star : {"star1", "star2", "star3"}) EXPECT_TRUE(h->shown(star)) << star;
  EXPECT_FALSE(h->shown("star4"));
  EXPECT_EQ(h->text("starFact1"), "0 x 0");
  EXPECT_FALSE(h->shown("lblLearning"));
  EXPECT_TRUE(h->shown("txtTomorrow")) << "every fact is in box 2 or higher";
  tapShown("back");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
}

// Answers right but slow: nothing becomes fluent, the facts are still being
// learned and due again at the next round.
TEST_F(PracticeRoad, SlowAnswersLeaveTheFactsLearningAndDue) {
  startPractice("btn_plus");
  std::size_t asked = 0;
  while (scene() == build::kPractice && asked++ < 30) {
    h->run(3.5);
    tapShown(slot(true));
    h->run(1.1);
  }
  ASSERT_TRUE(runUntilScene(build::kPracticeScore, 1.0));
  h->step();
  EXPECT_FALSE(h->shown("star1"));
  EXPECT_FALSE(h->shown("lblFluent"));
  EXPECT_TRUE(h->shown("lblLearning"));
  EXPECT_EQ(h->text("txtLearning"), "0 + 0,  0 + 1,  1 + 0");
  EXPECT_FALSE(h->shown("txtTomorrow"));
  for (const auto& r : book.facts('+').facts) EXPECT_EQ(r.box, 1) << r.fact.text();
}

// No countdown: a question left for a long time is still open, and the
// book gets the seconds it took (at most the quiz's ten).
TEST_F(PracticeRoad, NoTimeOutAndTheSecondsAreStillKept) {
  startPractice("btn_plus");
  h->run(15.0);
  EXPECT_EQ(round().incorrectAnswers, 0);
  EXPECT_EQ(scene(), build::kPractice);
  tapShown(slot(true));
  h->run(1.1);
  ASSERT_EQ(round().answered.size(), 1u);
  EXPECT_NEAR(round().answered[0].seconds, 10.0f, 0.01f);
  EXPECT_FALSE(round().answered[0].timedOut);
  EXPECT_TRUE(round().answered[0].right);
}

// A quiz left through Menu is still offered after a practice round, and a
// round left through its Menu button is not offered to continue.
TEST_F(PracticeRoad, AQuizLeftEarlierStaysOnOfferAndARoundLeftIsNot) {
  toMainMenu();
  startQuiz("medium", "btn_minus");
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  h->step();
  tapShown("btnPractice");
  ASSERT_TRUE(runUntilScene(build::kPractice, 1.0));
  h->step();
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  EXPECT_EQ(key(keys::kResume), 1);
  EXPECT_EQ(key(keys::kPausedScene), build::kPlay2);
  EXPECT_EQ(book.figures().quizzes, 0) << "a round left unfinished is not kept, as a quiz is not";
}

}  // namespace
}  // namespace ms::test
