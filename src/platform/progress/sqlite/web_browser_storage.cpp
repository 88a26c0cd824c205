#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/progress/sqlite/browser_book.hpp"

// What browser_storage.js found, as "<state> <folder>\n<error>" in the
// module's memory (the caller frees it). No script (the unit tests under
// node): absent.
// clang-format off
EM_JS(char*, ms_book_storage, (), {
  var book = Module['msBook'];
  var answer = book ? book.state + ' ' + book.folder + '\n' + book.error : 'absent /\n';
  var size = lengthBytesUTF8(answer) + 1;
  var out = _malloc(size);
  stringToUTF8(answer, out, size);
  return out;
});
EM_JS(void, ms_book_keep, (), {
  if (Module['msBook']) Module['msBook'].keep();
});
// clang-format on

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
