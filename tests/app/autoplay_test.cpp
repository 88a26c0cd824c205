/*
 * Plays whole quizzes through a headless harness and checks the summary the bot returns. Each run
 * builds its own store, random source, harness and bot, so runs with equal or different seeds can
 * be compared by their summary lines. A callback passed to the bot can end a run early.
 */
#include "app/autoplay.hpp"

#include <gtest/gtest.h>

#include "audio/dont_destroy.hpp"
#include "intro/ad_manager.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/bar.hpp"
#include "quiz/quiz_state.hpp"
#include "scenes/game_scenes.hpp"

namespace ms::app {
namespace {

AutoplaySummary playWithSeed(std::uint64_t seed, int quizzes) {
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
  // Another seed must give another line, or the equality above would also hold for a bot that
  // ignores its seed.
  EXPECT_NE(a.line(), playWithSeed(6, 12).line());
}

// A stop request (a signal, in the game) is heard before each frame: the bot
// plays no further frame, quits the game and says it was stopped.
TEST(Autoplay, AStopRequestEndsThePlayBeforeTheNextFrame) {
  settings::MemoryStore store;
  engine::SeededRandom random(5);
  headless::Harness harness(gameScenes(), store, random);
  Autoplay bot(harness, 5);
  long asked = 0;
  // Asked once before each frame: requests 1 to 5000 answer false and the 5001st answers true, so
  // exactly 5000 frames are played.
  const AutoplaySummary summary = bot.play(12, 60L * 60 * 60, [&] { return ++asked > 5000; });
  EXPECT_TRUE(summary.stopped);
  EXPECT_EQ(summary.frames, 5000);
  EXPECT_LT(summary.quizzes, 12);
  EXPECT_TRUE(harness.engine().quitting());
  EXPECT_NE(summary.line().find(" stopped"), std::string::npos) << summary.line();
  EXPECT_FALSE(playWithSeed(5, 1).stopped);
}

}  // namespace
}  // namespace ms::app
