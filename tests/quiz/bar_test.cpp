// The countdown bar: it follows the level named by "bar", and once its own
// copy has run out it only says so until a new question fills it again.
#include "quiz/bar.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "names/settings_keys.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz_test_support.hpp"

namespace ms {
namespace {

struct BarCase {
  const char* name;
  int barKey;
  float barTimeLeft;  // the bar's copy before the frame
  float sourceLeft;   // the countdown of the level named by the key (others read 9)
  float delta;
  float fill;  // afterwards; the scene starts the image at 0.5
  float timeLeftAfter;
  int logs;
};

void PrintTo(const BarCase& c, std::ostream* os) {
  *os << c.name;
}

class QuizBar : public ::testing::Test {
 protected:
  settings::MemoryStore store;
  engine::ScriptedRandom random;
};

class QuizBarFrame : public QuizBar, public ::testing::WithParamInterface<BarCase> {};

TEST_P(QuizBarFrame, OneFrame) {
  const BarCase& c = GetParam();
  store.write(keys::kBarLevel, c.barKey);
  headless::Harness harness(quiztest::barScenes(), store, random);
  engine::Engine& game = harness.engine();
  for (int level = 1; level <= 3; ++level) quizRecord(game, level)->timeLeft = 9.0f;
  if (QuizState* source = quizRecord(game, c.barKey)) source->timeLeft = c.sourceLeft;
  Bar::record(game).timeLeft = c.barTimeLeft;

  harness.step(c.delta);

  EXPECT_EQ(Bar::record(game).bar.get(), harness.object("bar"))
      << "the bar took its image at start";
  EXPECT_FLOAT_EQ(harness.fill("bar"), c.fill);
  EXPECT_FLOAT_EQ(Bar::record(game).timeLeft, c.timeLeftAfter);
  EXPECT_EQ(harness.logCount("Cas vyprsal"), c.logs);
  EXPECT_FLOAT_EQ(Bar::record(game).time, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuizBarFrame,
    ::testing::Values(BarCase{"FullCountdownHalfSecond", 1, 10.0f, 10.0f, 0.5f, 0.95f, 9.5f, 0},
                      BarCase{"FollowsLevelTwo", 2, 6.0f, 6.0f, 0.25f, 0.575f, 5.75f, 0},
                      BarCase{"FollowsLevelThree", 3, 10.0f, 4.0f, 0.5f, 0.35f, 3.5f, 0},
                      BarCase{"FallsBelowZeroShowsEmpty", 1, 0.3f, 0.2f, 0.5f, 0.0f, -0.3f, 0},
                      BarCase{"RunOutAtZero", 1, 0.0f, 10.0f, 0.5f, 0.5f, 0.0f, 1},
                      BarCase{"RunOutBelowZero", 2, -0.3f, 10.0f, 0.5f, 0.5f, -0.3f, 1},
                      BarCase{"IdleAtZero", 0, 10.0f, 10.0f, 0.5f, 0.5f, 10.0f, 0},
                      BarCase{"IdleAtFour", 4, 10.0f, 10.0f, 0.5f, 0.5f, 10.0f, 0},
                      BarCase{"IdleRunOutLogsNothing", 0, 0.0f, 10.0f, 0.5f, 0.5f, 0.0f, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(QuizBar, RunOutLogsEveryFrameUntilANewQuestionFillsIt) {
  store.write(keys::kBarLevel, 1);
  headless::Harness harness(quiztest::barScenes(), store, random);
  engine::Engine& game = harness.engine();
  quizRecord(game, 1)->timeLeft = 0.0f;  // a timeout holds the countdown at 0
  Bar::record(game).timeLeft = 0.0f;
  for (int frame = 0; frame < 3; ++frame) harness.step(0.25f);
  EXPECT_EQ(harness.logCount("Cas vyprsal"), 3);
  EXPECT_FLOAT_EQ(harness.fill("bar"), 0.5f);

  quizRecord(game, 1)->timeLeft = 10.0f;  // the next question: both countdowns full
  Bar::record(game).timeLeft = Bar::record(game).time;
  harness.step(0.25f);
  EXPECT_EQ(harness.logCount("Cas vyprsal"), 3);
  EXPECT_FLOAT_EQ(harness.fill("bar"), 0.975f);
}

}  // namespace
}  // namespace ms
