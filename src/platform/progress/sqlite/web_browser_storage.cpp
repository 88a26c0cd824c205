#include <cstdlib>
#include <string>

#include "platform/progress/sqlite/browser_book.hpp"

// The page's side of the book (web/js/progress_book.js): what it found, as
// "<state> <folder>\n<error>" in the module's memory (the caller frees it),
// and a copy to lasting storage.
extern "C" {
char* ms_book_storage();
void ms_book_keep();
}

namespace ms::progress {

BrowserStorage browserStorage() {
  char* raw = ms_book_storage();
  const std::string answer = raw ? raw : "absent /\n";
  std::free(raw);
  const auto space = answer.find(' ');
  const auto newline = answer.find('\n');
  BrowserStorage storage;
  const std::string state = answer.substr(0, space);
  storage.state = state == "ready"     ? BrowserStorage::State::Ready
                  : state == "refused" ? BrowserStorage::State::Refused
                                       : BrowserStorage::State::Absent;
  storage.folder = answer.substr(space + 1, newline - space - 1);
  storage.error = newline == std::string::npos ? "" : answer.substr(newline + 1);
  return storage;
}

void keepBrowserStorage() {
  ms_book_keep();
}

}  // namespace ms::progress
