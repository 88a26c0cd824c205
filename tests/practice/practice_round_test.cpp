/*
 * Plays whole rounds against PracticeRound and checks the order in which facts are asked. The
 * helper play() keeps taking the current fact and answering it until the round offers none, and
 * the tests compare its list with the ten planned facts.
 */
#include "practice/practice_round.hpp"

#include <gtest/gtest.h>

#include "practice/teaching_order.hpp"

namespace ms::practice {
namespace {

RoundPlan tenFacts() {
  RoundPlan plan;
  for (std::size_t i = 0; i < 10; ++i) {
    plan.questions.push_back({teachingOrder('x')[i], PlannedQuestion::Kind::Known});
  }
  return plan;
}

// Plays the round, missing the questions at the given places; the facts asked.
std::vector<Fact> play(PracticeRound& round, const std::vector<std::size_t>& misses) {
  std::vector<Fact> asked;
  while (auto fact = round.current()) {
    asked.push_back(*fact);
    // A miss is given by its place in the order actually asked, returned facts included, so {3, 5}
    // can hit the same fact twice.
    const bool miss = std::find(misses.begin(), misses.end(), asked.size() - 1) != misses.end();
    round.answered(!miss);
    // Stops a round that never ends from hanging the test run.
    if (asked.size() > 40) break;
  }
  return asked;
}

TEST(PracticeRound, AMissedFactComesBackOnceAtLeastTwoQuestionsLater) {
  for (std::size_t missAt = 0; missAt < 10; ++missAt) {
    SCOPED_TRACE("missed question " + std::to_string(missAt));
    PracticeRound round(tenFacts());
    const auto asked = play(round, {missAt});
    EXPECT_TRUE(round.over());
    const Fact missed = tenFacts().questions[missAt].fact;
    std::vector<std::size_t> shows;
    for (std::size_t i = 0; i < asked.size(); ++i) {
      if (asked[i] == missed) shows.push_back(i);
    }
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_GE(shows[1], shows[0] + PracticeRound::kReturnGap);
    // Ten planned questions and one return make 11; the twelfth leaves room for one more in
    // between when the miss falls near the end.
    EXPECT_LE(asked.size(), 12u);
  }
}

TEST(PracticeRound, AFactMissedAgainOnItsSecondTryDoesNotComeBackAThirdTime) {
  PracticeRound round(tenFacts());
  // Question 3 missed, and its return (now at 5) missed too; every other right.
  const auto asked = play(round, {3, 5});
  // Ten planned plus a single return: the second miss adds nothing.
  ASSERT_EQ(asked.size(), 11u);
  EXPECT_EQ(asked[5], asked[3]);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), asked[3]), 2);
}

TEST(PracticeRound, EverythingRightIsTheTenPlannedQuestions) {
  PracticeRound round(tenFacts());
  const auto asked = play(round, {});
  ASSERT_EQ(asked.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(asked[i], tenFacts().questions[i].fact);
  round.answered(false);  // after the end: nothing happens
  EXPECT_TRUE(round.over());
}

}  // namespace
}  // namespace ms::practice
