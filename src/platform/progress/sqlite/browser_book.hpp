#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace ms::progress {

// What the page found when it opened its lasting storage for the book,
// before the game started.
struct BrowserStorage {
  enum class State {
    Ready,    // `folder` was filled from lasting storage and is copied back on keep
    Refused,  // the browser keeps nothing (private browsing, storage off): `error` says why
    Absent,   // no browser (the game under node): files are as the platform keeps them
  };
  State state = State::Absent;
  std::filesystem::path folder;
  std::string error;
};

// The progress book in a browser: the SQLite book of the desktop, with a
// rollback journal (a browser's file system has no shared memory for a
// write-ahead log), in the folder the page copies to lasting storage. After
// each recorded quiz `keep` asks the page for that copy. Storage refused:
// one warning, and the session's quizzes are kept in memory. Without a
// browser the book is kept in `fallbackFolder` (none when empty).
class BrowserBook final : public Journal {
 public:
  using Keep = std::function<void()>;

  BrowserBook(const BrowserStorage& storage, const std::filesystem::path& fallbackFolder,
              const WarningSink& warn, Keep keep, Clock clock = {});

  bool record(const QuizRow& quiz) override;
  Figures readFigures(std::span<const std::string_view> charted) override;
  FactSheet facts(char operation, FactBounds bounds = {}) override;
  void useChild(std::int64_t child) override { journal_->useChild(child); }
  std::int64_t currentChild() override { return journal_->currentChild(); }
  std::vector<ChildRecord> children() override { return journal_->children(); }
  std::optional<std::int64_t> lastChosenChild() override { return journal_->lastChosenChild(); }
  std::optional<std::int64_t> keepChild(const ChildRecord& child) override;
  void markChosen(std::int64_t child) override;
  bool setChildAside(std::int64_t child) override;
  SqliteJournal& journal() { return *journal_; }

 private:
  std::unique_ptr<SqliteJournal> journal_;
  Keep keep_;
};

// The page's storage for the book and its copy to lasting storage (web
// build only: the page's script sets them up before the game starts).
BrowserStorage browserStorage();
void keepBrowserStorage();

}  // namespace ms::progress
