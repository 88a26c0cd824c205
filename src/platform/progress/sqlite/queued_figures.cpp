/*
 * Folds quizzes still held in memory into figures already read from the database, so that sums,
 * charts and hardest facts count both. One pass over the queue updates the sums and charts; the
 * facts are then ranked afresh from the book's list and the queue's own tally, which replaces the
 * list the figures held.
 */
#include "platform/progress/sqlite/queued_figures.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

namespace ms::progress {
namespace {

// A sum past int's range stops at its largest value instead of wrapping, and a negative one
// becomes 0.
int clampedCount(std::int64_t n) {
  return static_cast<int>(std::clamp<std::int64_t>(n, 0, std::numeric_limits<int>::max()));
}

// The waiting quizzes' own tally of each prompt: {asked, missed}.
std::map<std::string, std::pair<std::int64_t, std::int64_t>> queuedTally(
    const std::vector<QueuedQuiz>& queued) {
  std::map<std::string, std::pair<std::int64_t, std::int64_t>> tally;
  for (const QueuedQuiz& q : queued) {
    for (const AnswerRow& a : q.quiz.questions) {
      // A prompt met for the first time starts at {0, 0}.
      auto& [asked, missed] = tally[a.prompt];
      ++asked;
      missed += a.right ? 0 : 1;
    }
  }
  return tally;
}

// The book's order: most missed first, then the larger share, then the fact.
bool rankedBefore(const HardFact& a, const HardFact& b) {
  if (a.missed != b.missed) return a.missed > b.missed;
  // With equal misses, fewer askings mean the larger share: 3 missed of 4 comes before 3 of 10.
  if (a.asked != b.asked) return a.asked < b.asked;
  return a.fact < b.fact;
}

void addQueuedFacts(Figures& f, const std::vector<QueuedQuiz>& queued,
                    const std::vector<HardFact>& bookFacts, const TallyLookup& tallyOf) {
  const auto tally = queuedTally(queued);
  std::vector<HardFact> ranked;
  for (const HardFact& fact : bookFacts) {
    // A fact that is also queued would be listed twice, once with its book count alone; it enters
    // below with both tallies added.
    if (!tally.contains(fact.fact)) ranked.push_back(fact);
  }
  for (const auto& [prompt, counts] : tally) {
    // Book {10, 4} and queue {2, 1} give 5 missed of 12 asked; HardFact takes the missed count
    // first.
    const auto [bookAsked, bookMissed] = tallyOf(prompt);
    const HardFact fact{prompt, clampedCount(bookMissed + counts.second),
                        clampedCount(bookAsked + counts.first)};
    if (fact.missed > 0) ranked.push_back(fact);
  }
  std::sort(ranked.begin(), ranked.end(), rankedBefore);
  if (ranked.size() > static_cast<std::size_t>(Figures::kHardFacts)) {
    ranked.resize(static_cast<std::size_t>(Figures::kHardFacts));
  }
  f.hardFacts = std::move(ranked);
}

}  // namespace

std::size_t bookFactsNeeded(const std::vector<QueuedQuiz>& queued) {
  // Ranking drops at most one book fact for each queued prompt, so that many spare ones still
  // leave kHardFacts.
  return static_cast<std::size_t>(Figures::kHardFacts) + queuedTally(queued).size();
}

void addQueued(Figures& f, const std::vector<QueuedQuiz>& queued,
               std::span<const std::string_view> charted, std::time_t weekStart,
               const std::vector<HardFact>& bookFacts, const TallyLookup& tallyOf) {
  if (queued.empty()) return;
  for (const QueuedQuiz& q : queued) {
    ++f.quizzes;
    const double seconds = timeOnScreen(q.quiz);
    f.secondsAllTime += seconds;
    if (q.endedAt >= weekStart) f.secondsThisWeek += seconds;
    f.lastRights.resize(charted.size());
    f.lastLevels.resize(charted.size());
    for (std::size_t i = 0; i < charted.size(); ++i) {
      if (charted[i] != q.quiz.operation) continue;
      std::vector<int>& rights = f.lastRights[i];
      std::vector<int>& levels = f.lastLevels[i];
      rights.push_back(q.quiz.right);
      // A level outside 1 to 3 is charted as 0 rather than skipped, so each quiz adds one entry to
      // both lists.
      levels.push_back(q.quiz.level >= 1 && q.quiz.level <= 3 ? q.quiz.level : 0);
      // One entry came in at the back, so at most one leaves, from the front.
      if (rights.size() > static_cast<std::size_t>(Figures::kChartQuizzes)) {
        rights.erase(rights.begin());
        levels.erase(levels.begin());
      }
    }
  }
  addQueuedFacts(f, queued, bookFacts, tallyOf);
}

}  // namespace ms::progress
