/*
 * Chooses the facts of a round first and their order second. planRound() splits the known facts
 * into due and waiting, then shares out ten places: due facts first, new ones next, waiting ones
 * in what is left. layOut() then mixes them and repeats facts when there are too few.
 */
#include "practice/round_plan.hpp"

#include <algorithm>
#include <deque>
#include <set>
#include <tuple>

#include "practice/teaching_order.hpp"

namespace ms::practice {
namespace {

using progress::FactRecord;
using Kind = PlannedQuestion::Kind;

// Points into the sheet's records, so it is valid only while the sheet is; the rank is kept to
// break ties.
struct Known {
  const FactRecord* record;
  int rank;
};

// Negating lastSeen turns the ascending order round within a box: 900 sorts before 500, as -900 is
// below -500.
bool dueFirst(const Known& a, const Known& b) {
  return std::tuple(a.record->box, -a.record->lastSeen, a.record->fact.operation, a.rank) <
         std::tuple(b.record->box, -b.record->lastSeen, b.record->fact.operation, b.rank);
}

bool lightestFirst(const Known& a, const Known& b) {
  return std::tuple(a.record->box, a.record->dueAt, a.record->fact.operation, a.rank) <
         std::tuple(b.record->box, b.record->dueAt, b.record->fact.operation, b.rank);
}

// New facts in teaching order; with several operations, one of each in turn.
std::deque<Fact> newFacts(std::span<const char> operations, const std::set<Fact>& known,
                          std::size_t wanted) {
  std::deque<Fact> found;
  // One cursor per operation, moving forward only. With nothing known, + and x asked for three
  // facts give 0 + 0, 0 x 0, 0 + 1.
  std::vector<std::size_t> at(operations.size(), 0);
  bool more = true;
  // A pass that adds nothing means every order is used up, which ends the loop short of the wanted
  // number.
  while (found.size() < wanted && more) {
    more = false;
    for (std::size_t o = 0; o < operations.size() && found.size() < wanted; ++o) {
      const std::vector<Fact>& order = teachingOrder(operations[o]);
      while (at[o] < order.size() && known.contains(order[at[o]])) ++at[o];
      if (at[o] < order.size()) {
        found.push_back(order[at[o]++]);
        more = true;
      }
    }
  }
  return found;
}

// A fact of this round to ask again: never the one just asked; the one
// asked longest ago first.
std::optional<Fact> repeatable(const std::vector<PlannedQuestion>& round) {
  std::optional<Fact> oldest;
  std::size_t oldestLast = round.size();
  for (std::size_t i = 0; i < round.size(); ++i) {
    // Finds the last place this fact was asked, since an earlier asking says nothing of how recent
    // it is.
    std::size_t last = i;
    for (std::size_t j = i + 1; j < round.size(); ++j) {
      if (round[j].fact == round[i].fact) last = j;
    }
    // A last place at the end of the round is the question just asked, so that fact is passed
    // over.
    if (last + 1 < round.size() && last < oldestLast) {
      oldest = round[i].fact;
      oldestLast = last;
    }
  }
  return oldest;
}

// Lays the facts out: each new fact after a known one, never two in a row.
std::vector<PlannedQuestion> layOut(std::deque<PlannedQuestion> known,
                                    std::deque<PlannedQuestion> fresh) {
  std::vector<PlannedQuestion> round;
  while (static_cast<int>(round.size()) < kRoundQuestions) {
    const bool afterNew = !round.empty() && round.back().kind == Kind::New;
    // Four due, three new and three waiting facts come out as due, new, due, new, due, new, due,
    // then the three waiting.
    if (!fresh.empty() && !round.empty() && !afterNew) {
      round.push_back(fresh.front());
      fresh.pop_front();
    } else if (!known.empty()) {
      round.push_back(known.front());
      known.pop_front();
    } else if (auto again = repeatable(round)) {
      // With three new facts A, B, C and none known, the round runs A B A C B A C B A C.
      round.push_back({*again, Kind::Repeat});
    } else if (!fresh.empty()) {
      // A child who knows no fact yet: nothing to put between the first two.
      round.push_back(fresh.front());
      fresh.pop_front();
    } else {
      // Reached when a single fact is all there is: the round stays short rather than ask it twice
      // running.
      break;
    }
  }
  return round;
}

}  // namespace

RoundPlan planRound(const FactSheet& sheet, std::span<const char> operations) {
  RoundPlan plan;
  std::vector<Known> due;
  std::vector<Known> waiting;
  std::set<Fact> known;
  for (const FactRecord& r : sheet.facts) {
    if (std::find(operations.begin(), operations.end(), r.fact.operation) == operations.end()) {
      continue;
    }
    const std::optional<int> rank = teachingRank(r.fact);
    if (!rank) {
      // Counted only: such a fact takes no place in the round, even when it is due.
      ++plan.outsideTeachingOrder;
      continue;
    }
    known.insert(r.fact);
    (r.due(sheet.now) ? due : waiting).push_back({&r, *rank});
  }
  // Also true when the book has no fact of these operations yet.
  plan.nothingDue = due.empty();
  const auto dueTaken = std::min<std::size_t>(due.size(), kRoundQuestions);
  // Sorts just the facts that will be taken. With 14 due, ten are taken, room is 0 and no new fact
  // comes in.
  std::partial_sort(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(dueTaken), due.end(),
                    dueFirst);
  const std::size_t room = kRoundQuestions - dueTaken;
  std::deque<PlannedQuestion> fresh;
  for (const Fact& f :
       newFacts(operations, known, std::min<std::size_t>(kNewFactsPerRound, room))) {
    fresh.push_back({f, Kind::New});
  }
  // Four due facts leave room for six: three new ones, when the order still has them, and three
  // waiting.
  const std::size_t fill = std::min(room - fresh.size(), waiting.size());
  std::partial_sort(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(fill),
                    waiting.end(), lightestFirst);
  std::deque<PlannedQuestion> knownOnes;
  for (std::size_t i = 0; i < dueTaken; ++i) knownOnes.push_back({due[i].record->fact, Kind::Due});
  for (std::size_t i = 0; i < fill; ++i)
    knownOnes.push_back({waiting[i].record->fact, Kind::Known});
  plan.questions = layOut(std::move(knownOnes), std::move(fresh));
  return plan;
}

}  // namespace ms::practice
