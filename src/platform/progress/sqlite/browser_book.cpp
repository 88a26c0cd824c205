/*
 * Wraps a SQLite journal for play in a browser and asks for a copy to lasting storage after
 * changes. The state of the storage decides once, at construction, which journal is opened and
 * whether the copy callback is kept at all. Reads pass straight through to the journal; writes go
 * to it first and then run the callback if there is one.
 */
#include "platform/progress/sqlite/browser_book.hpp"

#include <utility>

namespace ms::progress {
namespace {

std::unique_ptr<SqliteJournal> openBook(const BrowserStorage& storage,
                                        const std::filesystem::path& fallbackFolder,
                                        const WarningSink& warn, Clock clock) {
  switch (storage.state) {
    case BrowserStorage::State::Ready:
      return std::make_unique<SqliteJournal>(storage.folder, warn, std::move(clock),
                                             LogMode::Rollback);
    case BrowserStorage::State::Refused:
      if (warn) {
        warn("progress book: the browser keeps no storage for it (" + storage.error +
             "); this session's quizzes are kept until the page is closed");
      }
      return std::make_unique<SqliteJournal>(std::move(clock));
    case BrowserStorage::State::Absent:
      break;
  }
  // Without a fallback folder the book is opened with no folder and no warning, unlike the refused
  // case above.
  if (fallbackFolder.empty()) return std::make_unique<SqliteJournal>(std::move(clock));
  return std::make_unique<SqliteJournal>(fallbackFolder, warn, std::move(clock), LogMode::Rollback);
}

}  // namespace

BrowserBook::BrowserBook(const BrowserStorage& storage, const std::filesystem::path& fallbackFolder,
                         const WarningSink& warn, Keep keep, Clock clock)
    : journal_(openBook(storage, fallbackFolder, warn, std::move(clock))) {
  // Only a book on lasting storage has anything to copy.
  if (storage.state == BrowserStorage::State::Ready && journal_->persistent()) {
    // In all other cases keep_ stays empty, which is what the writing methods test before calling
    // it.
    keep_ = std::move(keep);
  }
}

bool BrowserBook::record(const QuizRow& quiz) {
  const bool recorded = journal_->record(quiz);
  // The copy has to follow the write to include the new quiz; a failed write asks for none.
  if (recorded && keep_) keep_();
  return recorded;
}

Figures BrowserBook::readFigures(std::span<const std::string_view> charted) {
  // Goes through figures() rather than readFigures(), so the chart lists already match the number
  // of charted operations.
  return journal_->figures(charted);
}

// A change to the family is copied to lasting storage as a quiz is.
std::optional<std::int64_t> BrowserBook::keepChild(const ChildRecord& child) {
  const std::optional<std::int64_t> kept = journal_->keepChild(child);
  if (kept && keep_) keep_();
  return kept;
}

void BrowserBook::markChosen(std::int64_t child) {
  journal_->markChosen(child);
  // markChosen returns no result to test, so the copy is requested after each call.
  if (keep_) keep_();
}

bool BrowserBook::setChildAside(std::int64_t child) {
  const bool done = journal_->setChildAside(child);
  if (done && keep_) keep_();
  return done;
}

FactSheet BrowserBook::facts(char operation, FactBounds bounds) {
  return journal_->facts(operation, bounds);
}

}  // namespace ms::progress
