/*
 * Checks how planRound fills a round of ten questions from a sheet of fact records. The helpers
 * build records that are due or not relative to a fixed kNow, so no result depends on the real
 * clock. Each test adjusts boxes, due times or the number of known facts, then reads the plan back
 * by kind: due facts, new facts from the teaching order, and known ones as filler. Neighbouring
 * questions are also checked, because repeats are needed when few facts are known.
 */
#include "practice/round_plan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "practice/teaching_order.hpp"

namespace ms::practice {
namespace {

using Kind = PlannedQuestion::Kind;
using progress::FactRecord;

constexpr std::time_t kNow = 2'000'000'000;
constexpr char kTimes[] = {'x'};

// A due record is one second past its time; otherwise it falls due one hour per box ahead, so box
// 3 gives kNow + 10800.
FactRecord known(Fact fact, int box, std::time_t lastSeen, bool due) {
  FactRecord r{.fact = fact};
  r.asked = 3;
  r.right = 2;
  r.box = box;
  r.lastSeen = lastSeen;
  r.dueAt = due ? kNow - 1 : kNow + 3600 * box;
  return r;
}

// The first `count` facts of the times tables, known, in box 3 and not due.
std::vector<FactRecord> knownTables(std::size_t count) {
  std::vector<FactRecord> facts;
  for (std::size_t i = 0; i < count; ++i) {
    facts.push_back(known(teachingOrder('x')[i], 3, kNow - 100, false));
  }
  return facts;
}

std::vector<Fact> factsOfKind(const RoundPlan& plan, Kind kind) {
  std::vector<Fact> facts;
  for (const auto& q : plan.questions) {
    if (q.kind == kind) facts.push_back(q.fact);
  }
  return facts;
}

void expectNoFactTwiceInARow(const RoundPlan& plan) {
  for (std::size_t i = 1; i < plan.questions.size(); ++i) {
    EXPECT_NE(plan.questions[i].fact, plan.questions[i - 1].fact) << "question " << i;
  }
}

TEST(RoundPlan, DueFactsComeFirstBoxOneFirstTheMostRecentlyMissedFirst) {
  FactSheet sheet{.now = kNow, .facts = knownTables(30)};
  sheet.facts[20] = known(sheet.facts[20].fact, 1, kNow - 500, true);
  sheet.facts[21] = known(sheet.facts[21].fact, 1, kNow - 50, true);
  // Seen most recently of the four, yet expected last among the due facts: the box decides first,
  // and the time last seen only orders facts within one box.
  sheet.facts[22] = known(sheet.facts[22].fact, 3, kNow - 10, true);
  sheet.facts[23] = known(sheet.facts[23].fact, 2, kNow - 900, true);
  sheet.facts[5].box = 1;  // the lightest of those not due: the first filler
  const RoundPlan plan = planRound(sheet, kTimes);
  ASSERT_EQ(plan.questions.size(), 10u);
  EXPECT_FALSE(plan.nothingDue);
  EXPECT_EQ(factsOfKind(plan, Kind::Due),
            (std::vector<Fact>{sheet.facts[21].fact, sheet.facts[20].fact, sheet.facts[23].fact,
                               sheet.facts[22].fact}));
  // The sheet holds places 0 to 29 of the order, so new facts start at 30. Four due and three new
  // leave three places for fillers.
  EXPECT_EQ(
      factsOfKind(plan, Kind::New),
      (std::vector<Fact>{teachingOrder('x')[30], teachingOrder('x')[31], teachingOrder('x')[32]}));
  const auto fillers = factsOfKind(plan, Kind::Known);
  ASSERT_EQ(fillers.size(), 3u);
  EXPECT_EQ(fillers[0], sheet.facts[5].fact);
  // Known facts first: the due ones lead, the fillers come last.
  std::vector<Kind> knownKinds;
  for (const auto& q : plan.questions) {
    if (q.kind != Kind::New) knownKinds.push_back(q.kind);
  }
  // Relies on Due being declared before Known in the enum; new facts are left out because they are
  // spread between the others.
  EXPECT_TRUE(std::is_sorted(knownKinds.begin(), knownKinds.end()));
}

TEST(RoundPlan, AtMostThreeNewFactsEachAfterAKnownOneNeverTwoInARow) {
  struct Case {
    const char* book;
    std::size_t known;
    std::size_t due;
    std::size_t expectedNew;
  };
  const std::vector<Case> cases{
      {"a few facts known", 2, 0, 3},  {"many known", 60, 0, 3},
      {"eight due", 60, 8, 2},         {"ten due", 60, 10, 0},
      {"everything due", 121, 121, 0}, {"one known and due", 1, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book);
    FactSheet sheet{.now = kNow, .facts = knownTables(c.known)};
    // A due time equal to now already counts as due. Only the first c.due records are moved, and
    // the rest stay in the future.
    for (std::size_t i = 0; i < c.due; ++i) sheet.facts[i].dueAt = kNow;
    const RoundPlan plan = planRound(sheet, kTimes);
    ASSERT_EQ(plan.questions.size(), 10u);
    EXPECT_EQ(factsOfKind(plan, Kind::New).size(), c.expectedNew);
    // Facts repeated to fill the round must not count as due again: with one known and due fact
    // the plan has ten questions but a single Due one.
    EXPECT_EQ(factsOfKind(plan, Kind::Due).size(), std::min<std::size_t>(c.due, 10));
    ASSERT_NE(plan.questions.front().kind, Kind::New);
    for (std::size_t i = 1; i < plan.questions.size(); ++i) {
      EXPECT_FALSE(plan.questions[i].kind == Kind::New && plan.questions[i - 1].kind == Kind::New)
          << "questions " << i - 1 << " and " << i;
    }
    expectNoFactTwiceInARow(plan);
  }
}

TEST(RoundPlan, AnEmptyBookMeetsTheFirstThreeFactsAndRepeatsThem) {
  const RoundPlan plan = planRound(FactSheet{.now = kNow}, kTimes);
  ASSERT_EQ(plan.questions.size(), 10u);
  EXPECT_TRUE(plan.nothingDue);
  const auto& order = teachingOrder('x');
  EXPECT_EQ(factsOfKind(plan, Kind::New), (std::vector<Fact>{order[0], order[1], order[2]}));
  std::set<Fact> facts;
  for (const auto& q : plan.questions) facts.insert(q.fact);
  // Only three facts exist to ask, so seven of the ten questions are repeats, which must carry a
  // kind other than New.
  EXPECT_EQ(facts.size(), 3u);
  expectNoFactTwiceInARow(plan);
}

TEST(RoundPlan, AChildWhoKnowsEverythingPractisesTheLightestBoxesAndNothingIsDue) {
  // 121 records are the whole table of 'x', so no new fact is left to mix in.
  FactSheet sheet{.now = kNow, .facts = knownTables(121)};
  for (auto& r : sheet.facts) r.box = 5;
  // The only record below box 5, so it has to open the round.
  sheet.facts[100].box = 4;
  const RoundPlan plan = planRound(sheet, kTimes);
  EXPECT_TRUE(plan.nothingDue);
  ASSERT_EQ(plan.questions.size(), 10u);
  EXPECT_EQ(factsOfKind(plan, Kind::Known).size(), 10u);
  EXPECT_EQ(plan.questions.front().fact, sheet.facts[100].fact);
}

TEST(RoundPlan, FactsOutsideTheTeachingOrderOrTheOperationAreNeverDrawn) {
  FactSheet sheet{.now = kNow, .facts = knownTables(12)};
  // Both extra records are in box 1 and due, so they would lead the round if they were let in.
  // Only 45 x 67 is counted as outside the order; 3 + 4 merely belongs to an operation not asked
  // for.
  sheet.facts.push_back(known({'x', 45, 67}, 1, kNow, true));
  sheet.facts.push_back(known({'+', 3, 4}, 1, kNow, true));
  const RoundPlan plan = planRound(sheet, kTimes);
  EXPECT_EQ(plan.outsideTeachingOrder, 1);
  for (const auto& q : plan.questions) {
    EXPECT_TRUE(teachingRank(q.fact)) << q.fact.text();
    EXPECT_EQ(q.fact.operation, 'x') << q.fact.text();
  }
}

TEST(RoundPlan, AMixMeetsNewFactsOfSeveralOperations) {
  FactSheet sheet{.now = kNow, .facts = knownTables(20)};
  const RoundPlan plan = planRound(sheet, operationsOf(0));
  const auto fresh = factsOfKind(plan, Kind::New);
  ASSERT_EQ(fresh.size(), 3u);
  EXPECT_EQ(fresh[0], teachingOrder('+')[0]);
  EXPECT_EQ(fresh[1], teachingOrder('-')[0]);
  // The sheet already knows places 0 to 19 of 'x', so its next new fact is at 20, while the sums
  // and differences start at 0.
  EXPECT_EQ(fresh[2], teachingOrder('x')[20]);
}

}  // namespace
}  // namespace ms::practice
