#include "app/autoplay.hpp"

#include <gtest/gtest.h>

#include "audio/dont_destroy.hpp"
#include "intro/ad_manager.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/bar.hpp"
#include "quiz/quiz_state.hpp"
#include "scenes/game_scenes.hpp"
#include "support/game_state.hpp"

namespace ms::app {
namespace {

AutoplaySummary playWithSeed(std::uint64_t seed, int quizzes) {
  testsupport::resetGameState();
  settings::MemoryStore store;
  engine::SeededRandom random(seed);
  headless::Harness harness(gameScenes(), store, random);
  Autoplay bot(harness, seed);
  return bot.play(quizzes, 60L * 60 * 60);
}

TEST(Autoplay, EveryQuizCountsTenAnswersAndASeedRepeatsTheGame) {
  const AutoplaySummary a = playWithSeed(5, 12);
  EXPECT_EQ(a.quizzes, 12);
  EXPECT_EQ(a.badScores, 0);
  EXPECT_EQ(a.right + a.wrong, 120);
  EXPECT_GT(a.timeouts, 0) << "think times up to 12 s must run some questions out";
  const AutoplaySummary b = playWithSeed(5, 12);
  EXPECT_EQ(a.line(), b.line());
  EXPECT_NE(a.line(), playWithSeed(6, 12).line());
}

}  // namespace
}  // namespace ms::app
