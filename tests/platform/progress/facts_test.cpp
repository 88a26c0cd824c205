/*
 * Checks how a prompt becomes a fact and how that fact's record changes with each answer, in
 * memory and without a book on disk. Answers built by one helper go through apply(), which updates
 * the counts, the box, the recent tries and the due time; later expectations therefore depend on
 * the order of the earlier calls. Dates are built in local time, because due times fall on local
 * midnights.
 */
#include "platform/progress/facts.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/progress/journal.hpp"

namespace ms::progress {
namespace {

TEST(FactIdentity, PromptsBecomeFactsAndAnythingElseDoesNot) {
  struct Case {
    const char* prompt;
    std::optional<Fact> fact;
  };
  // The prompt must match whole: 7 / 2 leaves a remainder, "7 *8 = " lacks a space, and
  // 99999999999 is past a 32-bit int, so each gives no fact.
  const std::vector<Case> cases{
      {"7 * 8 = ", Fact{'x', 7, 8}},
      {"56 / 8 = ", Fact{'/', 56, 8}},
      {"12 - 5 = ", Fact{'-', 12, 5}},
      {"0 + 0 = ", Fact{'+', 0, 0}},
      {"7 x 8", Fact{'x', 7, 8}},  // as a parent reads it
      {"3 - 5 = ", std::nullopt},  // no quiz asks for a negative difference
      {"7 / 0 = ", std::nullopt},
      {"7 / 2 = ", std::nullopt},
      {"-1 + 2 = ", std::nullopt},
      {"7 *8 = ", std::nullopt},
      {"7 % 8 = ", std::nullopt},
      {"7 + 8 = 15", std::nullopt},
      {"hello", std::nullopt},
      {"", std::nullopt},
      {"99999999999 + 1 = ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(factOf(c.prompt), c.fact) << '"' << c.prompt << '"';
  EXPECT_EQ((Fact{'x', 7, 8}).text(), "7 x 8");
  EXPECT_EQ((Fact{'/', 56, 8}).answer(), 7);
}

// A wrong answer sets neither flag. The key stays 56 or 54 even for 3 + 4, so a record has to go
// by the flags and not check the key against the fact.
AnswerRow answer(char result, float seconds) {
  AnswerRow q;
  q.right = result == 'r';
  q.timedOut = result == 't';
  if (result != 't') q.pressed = q.right ? 56 : 54;
  q.seconds = seconds;
  return q;
}

// Tries in order, each with the box and the fluency the fact has after it.
TEST(FactBoxes, RightAndFastClimbsSlowStaysMissedFallsToTheFirstBox) {
  struct Step {
    char result;  // r right, w wrong, t timed out
    float seconds;
    int box;
    bool fluent;
  };
  // 3.0 seconds still climbs, while 4.0 and 5.5 keep the box. The fluent flags fit a median over
  // right answers alone: after try 5 the right times 2, 3, 4 and 5.5 give 3.5, not fluent, though
  // all five times would give 3.0.
  const std::vector<Step> steps{
      {'r', 2.0f, 2, false}, {'r', 3.0f, 3, true},  {'r', 5.5f, 3, true}, {'r', 4.0f, 3, false},
      {'w', 1.0f, 1, false}, {'r', 1.0f, 2, false}, {'r', 1.0f, 3, true}, {'t', 10.f, 1, true},
      {'r', 2.9f, 2, true},  {'r', 2.0f, 3, true},  {'r', 2.0f, 4, true}, {'r', 2.0f, 5, true},
      {'r', 2.0f, 5, true},
  };
  FactRecord fact{.fact = {'x', 7, 8}};
  std::time_t when = 1'000'000;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    fact.apply(answer(steps[i].result, steps[i].seconds), when += 60);
    EXPECT_EQ(fact.box, steps[i].box) << "after try " << i + 1;
    EXPECT_EQ(fact.fluent(), steps[i].fluent) << "after try " << i + 1;
  }
  EXPECT_EQ(fact.asked, 13);
  EXPECT_EQ(fact.right, 11);
  EXPECT_EQ(fact.timedOut, 1);
  ASSERT_EQ(fact.recent.size(), kRecentTries);
  EXPECT_EQ(fact.recent.front().seconds, 2.9f) << "the oldest of the last five is try 9";
  EXPECT_EQ(fact.recent.back().pressed, 56);
  EXPECT_EQ(fact.lastSeen, when);
}

std::time_t localTime(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  // -1 lets mktime work out whether daylight saving applies on that date.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

TEST(FactBoxes, BoxesAreDueAtTheNextRoundOrAtTheStartOfALaterDay) {
  const std::time_t evening = localTime(2027, 1, 30, 18, 30);
  // Boxes 2 to 5 wait 1, 3, 7 and 21 calendar days, counted from the day and not the hour: 30
  // January plus 3 is 2 February.
  EXPECT_EQ(dueAfter(1, evening), evening);
  EXPECT_EQ(dueAfter(2, evening), localTime(2027, 1, 31, 0, 0));
  EXPECT_EQ(dueAfter(3, evening), localTime(2027, 2, 2, 0, 0));
  EXPECT_EQ(dueAfter(4, evening), localTime(2027, 2, 6, 0, 0));
  EXPECT_EQ(dueAfter(5, evening), localTime(2027, 2, 20, 0, 0));

  FactRecord fact{.fact = {'+', 3, 4}};
  fact.apply(answer('r', 1.0f), evening);
  EXPECT_FALSE(fact.due(localTime(2027, 1, 30, 23, 59)));
  EXPECT_TRUE(fact.due(localTime(2027, 1, 31, 7, 0)));
  fact.apply(answer('w', 1.0f), evening + 60);
  EXPECT_TRUE(fact.due(evening + 61)) << "a missed fact is due at the next round";
}

TEST(FactTries, KeptAsTextAndReadBackOnlyWhenTheGameWroteThem) {
  const std::vector<Try> tries{{Try::Result::Right, 2.25f, 56},
                               {Try::Result::Wrong, 4.0f, 54},
                               {Try::Result::TimedOut, 10.0f, std::nullopt}};
  const std::string text = encodeTries(tries);
  EXPECT_EQ(text, "r2.25:56 w4.00:54 t10.00");
  EXPECT_EQ(decodeTries(text), tries);
  EXPECT_EQ(decodeTries(""), std::vector<Try>{});
  // Bad text yields no value, unlike empty text, which is a valid empty list. The last entry holds
  // six tries, one more than a record keeps.
  for (const char* bad :
       {"x2.0", "r", "r-1.0", "rnan", "r2.0:five", "r2.0 ", "r1 r1 r1 r1 r1 r1"}) {
    EXPECT_FALSE(decodeTries(bad)) << '"' << bad << '"';
  }
}

TEST(FactTries, TheMedianIsTheMiddleOfTheRecentTimes) {
  FactRecord fact{.fact = {'+', 3, 4}};
  EXPECT_EQ(fact.medianSeconds(), 0.0f);
  for (const float s : {5.0f, 1.0f, 9.0f}) fact.apply(answer('r', s), 1);
  EXPECT_EQ(fact.medianSeconds(), 5.0f);
  // With an even count the two middle times are averaged: 1, 2, 5, 9 gives (2 + 5) / 2 = 3.5.
  fact.apply(answer('r', 2.0f), 1);
  EXPECT_EQ(fact.medianSeconds(), 3.5f);
}

}  // namespace
}  // namespace ms::progress
