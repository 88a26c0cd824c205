#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/progress/journal.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace ms::progress {

// A fact's tally in the book: {asked, missed}.
using TallyLookup = std::function<std::pair<std::int64_t, std::int64_t>(std::string_view prompt)>;

// How many of the book's most missed facts addQueued() needs to rank the
// waiting quizzes' facts among them.
std::size_t bookFactsNeeded(const std::vector<QueuedQuiz>& queued);

// Adds the quizzes waiting in memory to the figures `f` the book gave: the
// count, the practice time (this week's from `weekStart`), the charts of the
// operations `charted` (f.lastRights, one per operation, in order) and the
// most missed facts, ranked among `bookFacts` (the book's most missed, at
// least bookFactsNeeded() of them) and the tallies `tallyOf` finds.
void addQueued(Figures& f, const std::vector<QueuedQuiz>& queued,
               std::span<const std::string_view> charted, std::time_t weekStart,
               const std::vector<HardFact>& bookFacts, const TallyLookup& tallyOf);

}  // namespace ms::progress
