// The eighteen answer slots: what they show at every layout index and what a
// press leaves for the controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/quiz_controller.hpp"
#include "quiz_test_support.hpp"
#include "support/answer_layout_table.hpp"

namespace ms {
namespace {

// Runs each test once per level. The tests play the controller's part: they write the level's
// QuizState, step a frame and read the texts, or press a slot and read what it left in the record.
// The harness is declared last so that it is destroyed before the store and random source handed
// to it.
class QuizSlotTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    harness = std::make_unique<headless::Harness>(quiztest::slotScenes(level()), store, random);
  }
  int level() const { return GetParam(); }
  QuizState& q() const { return *quizRecord(harness->engine(), level()); }

  settings::MemoryStore store;
  engine::ScriptedRandom random;  // the slots draw nothing
  std::unique_ptr<headless::Harness> harness;
};

TEST_P(QuizSlotTest, EveryLayoutShowsTheAnswerOnTheListedSlotOnly) {
  // Zero differs from all three distractors, so a text of "0" can only be the answer.
  q().outcome = 0;
  q().instance = -1;  // a negative distractor keeps its minus sign
  q().instance2 = 2;
  q().instance3 = 5;
  const std::string distractors[] = {"-1", "2", "5"};
  const auto layout = quiztest::hooks(level()).layout;

  for (std::size_t index = 0; index < layout.size(); ++index) {
    SCOPED_TRACE("layout index " + std::to_string(index));
    q().randomInstance = static_cast<int>(index);
    harness->step();
    int showingAnswer = 0;
    for (int slot = 1; slot <= 3; ++slot) {
      const std::string name = std::to_string(slot);
      const bool right = layout[index] == name;
      showingAnswer += harness->text(name) == "0" ? 1 : 0;
      // Each slot has its own distractor, and the answer replaces it: with slot 2 right the texts
      // are -1, 0 and 5, and the distractor 2 is not shown at all.
      EXPECT_EQ(harness->text(name), right ? "0" : distractors[slot - 1]) << "slot " << name;
      EXPECT_EQ(harness->text(name + "st"), harness->text(name)) << "reveal copy of " << name;
    }
    EXPECT_EQ(showingAnswer, 1);
  }
}

// The controller judges by its own list; it must be the table of the rules.
TEST(QuizLayouts, EachControllersListIsTheTableOfTheRules) {
  // Copies any list type into a vector of views, so the lists compare by length and by text rather
  // than by type or pointer.
  const auto asVector = [](auto list) {
    return std::vector<std::string_view>(list.begin(), list.end());
  };
  EXPECT_EQ(asVector(GameController::correctInstances), asVector(testsupport::kLevel1Layouts));
  EXPECT_EQ(asVector(GameController2::correctInstances), asVector(testsupport::kLevel2Layouts));
  EXPECT_EQ(asVector(GameController3::correctInstances), asVector(testsupport::kLevel3Layouts));
}

TEST_P(QuizSlotTest, NewValuesShowNextFrameAndNoLayoutLeavesTextsAlone) {
  harness->step();  // randomInstance -1: nothing drawn yet
  // The question mark is the text the scene starts with, so a slot that wrote anything too early
  // would show here.
  for (const char* name : {"1", "2", "3", "1st", "2st", "3st"}) EXPECT_EQ(harness->text(name), "?");

  q().randomInstance = 0;  // slot "2" holds the answer at index 0 on every level
  q().outcome = 12;
  q().instance2 = 13;
  harness->step();
  EXPECT_EQ(harness->text("2"), "12");
  q().outcome = 40;  // a new question, no other call
  harness->step();
  EXPECT_EQ(harness->text("2"), "40");

  q().randomInstance = -1;  // the quiz has ended
  // A value not used before: if the slots still followed the record, 99 would replace the 40.
  q().outcome = 99;
  harness->step();
  EXPECT_EQ(harness->text("2"), "40");
  EXPECT_EQ(harness->text("2st"), "40");
}

TEST_P(QuizSlotTest, PressLeavesTheObjectNameAndTheLastPressWins) {
  harness->step();
  harness->tap("2");
  EXPECT_EQ(q().selectedAnswer, "2");
  EXPECT_EQ(q().selectedChoice, "y");

  // Reset by hand, so that the "y" expected below can only come from the new presses.
  q().selectedChoice = "n";
  // Both presses happen before the next frame, and the later one must overwrite the earlier.
  harness->press("1");
  harness->press("3");
  harness->step();
  EXPECT_EQ(q().selectedAnswer, "3");
  EXPECT_EQ(q().selectedChoice, "y");

  q().selectedChoice = "n";
  for (const char* copy : {"1st", "2st", "3st"}) harness->tap(copy);
  EXPECT_EQ(q().selectedAnswer, "3") << "reveal copies take no presses";
  EXPECT_EQ(q().selectedChoice, "n");
}

TEST_P(QuizSlotTest, SlotsUseOnlyTheirOwnLevelsRecord) {
  harness->step();
  for (int other = 1; other <= 3; ++other) {
    if (other == level()) continue;
    // Index 0 puts the answer on slot 2, so a slot reading the wrong record would show 7 there
    // instead of the question mark.
    quizRecord(harness->engine(), other)->randomInstance = 0;
    quizRecord(harness->engine(), other)->outcome = 7;
  }
  harness->step();
  harness->tap("1");
  EXPECT_EQ(harness->text("2"), "?");
  for (int other = 1; other <= 3; ++other) {
    if (other != level()) {
      // The tap on slot 1 must mark only the tested level's record; the others keep their starting
      // "n".
      EXPECT_EQ(quizRecord(harness->engine(), other)->selectedChoice, "n");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, QuizSlotTest, ::testing::Values(1, 2, 3),
                         [](const auto& p) { return "L" + std::to_string(p.param); });

}  // namespace
}  // namespace ms
