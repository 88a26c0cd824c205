// What the score screen adds to the counts: stars for the score, rising into
// place, and another quiz of the same kind in one press.
#include "menu/score_stars.hpp"

#include <gtest/gtest.h>

#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"

namespace ms::test {
namespace {

class ScoreExtras : public GameFixture {
 protected:
  // A whole quiz of `level` with `right` answers right, to the score screen.
  void playTo(int right, const std::string& level = "easy", const std::string& sum = "btn_plus") {
    toMainMenu();
    startQuiz(level, sum);
    const int n = level == "easy" ? 1 : level == "medium" ? 2 : 3;
    for (int i = 0; i < 10; ++i) answer(n, i < right);
    ASSERT_TRUE(runUntilScene(build::kScore, 2.0));
    h->step();
  }
  std::string starImage(int i) const { return h->object("star" + std::to_string(i))->look.image; }
};

TEST_F(ScoreExtras, StarsShowTheScoreAndZeroShowsEmptyOutlines) {
  struct Case {
    int right, stars;
  };
  for (const Case c :
       {Case{0, 0}, Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{8, 2}, Case{9, 3}, Case{10, 3}}) {
    SCOPED_TRACE(std::to_string(c.right) + " right");
    SetUp();
    launch();
    playTo(c.right);
    EXPECT_EQ(h->text("txtcor"), std::to_string(c.right));
    for (int i = 1; i <= 3; ++i) {
      EXPECT_TRUE(h->shown("star" + std::to_string(i)));
      EXPECT_EQ(starImage(i), i <= c.stars ? "star.png" : "star-empty.png") << "star " << i;
    }
  }
}

TEST_F(ScoreExtras, StarsRiseIntoPlaceOneAfterAnother) {
  launch();
  playTo(10);
  const int start1 = h->object("star1")->rect.y, start3 = h->object("star3")->rect.y;
  h->run(ScoreStars::kStagger * 2);
  EXPECT_LT(h->object("star1")->rect.y, start1) << "the first has begun to rise";
  EXPECT_GT(h->object("star3")->rect.y, h->object("star1")->rect.y) << "the last comes after";
  h->run(ScoreStars::kRiseSeconds + 0.1);
  const int rest = h->object("star1")->rect.y;
  EXPECT_EQ(h->object("star3")->rect.y, rest) << "in one row at rest";
  EXPECT_GT(start3, rest + ScoreStars::kRisePixels / 2) << "it rose from well below";
  h->run(1.0);
  EXPECT_EQ(h->object("star1")->rect.y, rest) << "and stays";
}

// Play again starts the level and sum just played, fresh; the finished quiz
// is not offered for continuing.
TEST_F(ScoreExtras, PlayAgainStartsAFreshQuizOfTheSameKind) {
  launch();
  playTo(4, "medium", "btn_divide");
  EXPECT_EQ(h->text("txtdif"), "Divide - Medium");
  h->tap("playAgain");
  h->tap("playAgain");  // a second press starts nothing more
  ASSERT_TRUE(runUntilScene(build::kPlay2, 0.5));
  h->step();
  EXPECT_EQ(h->text("txtDifficulty"), "Divide - Medium");
  EXPECT_EQ(record(2)->correctAnswers + record(2)->incorrectAnswers, 0);
  EXPECT_EQ(key(keys::kResume), 0);
  EXPECT_EQ(key(keys::kLastLevel), 2);
  answer(2, true);
  EXPECT_EQ(record(2)->correctAnswers, 1);
}

}  // namespace
}  // namespace ms::test
