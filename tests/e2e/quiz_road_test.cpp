// A whole quiz played with the keys 1, 2 and 3, to the score screen and Back.
#include <gtest/gtest.h>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

TEST(QuizRoadE2e, TenAnswersByKeyEndOnTheScoreScreenAndBackOpensTheMenu) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  awaitMainMenu(game);
  game.tap("MainMenu", "play1_plus");
  // Holds the frame in which the current question appeared. readQuestion waits for a frame after
  // it, so it must be renewed before each further read.
  long questionAt = game.await(scene("Play1")).frame;

  constexpr int kRight = 7;  // then three wrong
  for (int i = 0; i < 10; ++i) {
    const Question q = readQuestion(game, "Play1", questionAt);
    // A wrong answer takes the slot after the right one, wrapping round: rightSlot 2 gives (2 + 1)
    // % 3 = 0, the key "1".
    const int slot = i < kRight ? q.rightSlot : (q.rightSlot + 1) % 3;
    const std::string& key = kSlots[static_cast<std::size_t>(slot)];
    if (i == 0) game.screenshot("quiz-question-easy");
    game.key(key);
    game.await(press(key));
    game.awaitAll(revealShown());
    if (i == 0) game.screenshot("quiz-feedback-key");
    // Skipped after the tenth answer, when the Score scene is awaited in place of another
    // question.
    if (i < 9) questionAt = game.awaitAll(revealEnded()).front().frame;
  }

  const TraceEvent score = game.await(scene("Score"));
  EXPECT_EQ(score.value, 5);
  // The literal "3" is the ten answers less kRight, so the two must change together.
  game.awaitAll({text("txtcor", std::to_string(kRight)), text("txtincor", "3"),
                 text("txtdif", "Addition - Easy")});
  const Picture shot = game.screenshot("score");
  EXPECT_GT(shot.share(placeOf("Score", "iconCorrect"), greenMark), 0.1) << "the tick";
  EXPECT_GT(shot.share(placeOf("Score", "iconInCorrect"), redMark), 0.1) << "the cross";

  game.tap("Score", "back");
  game.await(scene("MainMenu"));
}

}  // namespace
}  // namespace ms::e2e
