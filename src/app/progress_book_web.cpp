#include <cstdio>

#include "app/engine_setup.hpp"
#include "app/progress_book.hpp"
#include "platform/progress/sqlite/browser_book.hpp"

namespace ms::app {

// In a browser the book lives on the page's storage; `folder` serves only a
// game run without a browser (under node).
std::unique_ptr<progress::Journal> openProgressBook(const std::filesystem::path& folder) {
  return std::make_unique<progress::BrowserBook>(progress::browserStorage(), folder, printWarning,
                                                 progress::keepBrowserStorage);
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
