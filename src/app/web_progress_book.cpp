#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "app/engine_setup.hpp"
#include "app/progress_book.hpp"
#include "platform/progress/sqlite/browser_book.hpp"

namespace ms::app {

namespace {

// The book on the page's storage, opened in a task of its own just after the
// game's start-up (opening it takes tens of milliseconds on a first visit,
// which a phone would spend before its first frame), or at its first use if
// that comes sooner. What opening it says (storage refused) is said then.
class LateBook final : public progress::Journal {
 public:
  explicit LateBook(std::filesystem::path folder) : folder_(std::move(folder)) {
    // Without a page (the game under node) there is no frame to wait for.
    if (progress::browserStorage().state == progress::BrowserStorage::State::Absent) {
      book();
      return;
    }
    waiting() = this;
    emscripten_async_call(&LateBook::openWaiting, nullptr, 0);
  }
  LateBook(const LateBook&) = delete;
  LateBook& operator=(const LateBook&) = delete;
  ~LateBook() override {
    if (waiting() == this) waiting() = nullptr;
  }

  bool record(const progress::QuizRow& quiz) override { return book().record(quiz); }
  progress::Figures readFigures(std::span<const std::string_view> charted) override {
    return book().figures(charted);
  }
  progress::FactSheet facts(char operation, progress::FactBounds bounds) override {
    return book().facts(operation, bounds);
  }
  void useChild(std::int64_t child) override { book().useChild(child); }
  std::int64_t currentChild() override { return book().currentChild(); }
  std::vector<progress::ChildRecord> children() override { return book().children(); }
  // Asked before the first frame: a first visit, with no book yet, has no
  // children, and the book stays to be opened later.
  std::optional<std::int64_t> lastChosenChild() override {
    if (!book_ && !bookExists()) return std::nullopt;
    return book().lastChosenChild();
  }
  std::optional<std::int64_t> keepChild(const progress::ChildRecord& child) override {
    return book().keepChild(child);
  }
  void markChosen(std::int64_t child) override { book().markChosen(child); }
  bool setChildAside(std::int64_t child) override { return book().setChildAside(child); }

 private:
  // The book still to be opened by the timer (none once opened or gone).
  static LateBook*& waiting() {
    static LateBook* book = nullptr;
    return book;
  }
  static void openWaiting(void*) {
    if (LateBook* late = waiting()) late->book();
  }
  progress::Journal& book() {
    if (!book_) {
      if (waiting() == this) waiting() = nullptr;
      book_ = std::make_unique<progress::BrowserBook>(progress::browserStorage(), folder_,
                                                      printWarning, progress::keepBrowserStorage);
    }
    return *book_;
  }

  bool bookExists() const {
    const progress::BrowserStorage storage = progress::browserStorage();
    const std::filesystem::path folder =
        storage.state == progress::BrowserStorage::State::Ready ? storage.folder : folder_;
    std::error_code error;
    return !folder.empty() &&
           std::filesystem::exists(folder / progress::SqliteJournal::kFileName, error);
  }

  std::filesystem::path folder_;
  std::unique_ptr<progress::BrowserBook> book_;
};

}  // namespace

// In a browser the book lives on the page's storage; `folder` serves only a
// game run without a browser (under node).
std::unique_ptr<progress::Journal> openProgressBook(const std::filesystem::path& folder) {
  return std::make_unique<LateBook>(folder);
}

// The export and the summary are for a terminal: the page has the Progress screen.
int exportProgress(const Options&) {
  std::fprintf(stderr,
               "math-sprint: the web build shows the progress book on its Progress screen\n");
  return 1;
}

int printProgress(const Options& options) {
  return exportProgress(options);
}

}  // namespace ms::app
