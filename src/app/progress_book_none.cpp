#include <cstdio>

#include "app/progress_book.hpp"

namespace ms::app {

// A build without SQLite keeps no progress book; the game plays the same.
std::unique_ptr<progress::Journal> openProgressBook(const std::filesystem::path&) {
  return std::make_unique<progress::NullJournal>();
}

int exportProgress(const Options&) {
  std::fprintf(stderr, "math-sprint: this build keeps no progress book\n");
  return 1;
}

int printProgress(const Options& options) {
  return exportProgress(options);
}

}  // namespace ms::app
