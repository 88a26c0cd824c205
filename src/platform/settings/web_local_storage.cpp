#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/settings/web_storage.hpp"

// Each call answers with a text in the module's memory, which the caller
// frees: "F" + text when found, "M" when missing, "R" + why when refused.
// Storage can throw on any access (private browsing, quota, storage off).
// clang-format off
EM_JS(char*, ms_local_storage_call, (const char* name, const char* text, int write), {
  var answer;
  try {
    var key = UTF8ToString(name);
    if (write) {
      window.localStorage.setItem(key, UTF8ToString(text));
      answer = 'F';
    } else {
      var found = window.localStorage.getItem(key);
      answer = found === null ? 'M' : 'F' + found;
    }
  } catch (e) {
    answer = 'R' + ((e && (e.name || e.message)) || String(e));
  }
  var size = lengthBytesUTF8(answer) + 1;
  var out = _malloc(size);
  stringToUTF8(answer, out, size);
  return out;
});
// clang-format on

namespace ms::settings {
namespace {

std::string call(std::string_view name, std::string_view text, bool write) {
  const std::string n(name), t(text);
  char* raw = ms_local_storage_call(n.c_str(), t.c_str(), write ? 1 : 0);
  std::string answer = raw ? raw : "Rno answer";
  std::free(raw);
  return answer;
}

class LocalStorage final : public WebStorage {
 public:
  Result<std::optional<std::string>> get(std::string_view name) override {
    const std::string answer = call(name, {}, false);
    if (answer.starts_with('M')) return std::optional<std::string>();
    if (answer.starts_with('F')) return std::optional<std::string>(answer.substr(1));
    return fail(answer.substr(1));
  }
  Result<> put(std::string_view name, std::string_view text) override {
    const std::string answer = call(name, text, true);
    if (answer.starts_with('F')) return {};
    return fail(answer.substr(1));
  }
};

}  // namespace

WebStorage& localStorage() {
  static LocalStorage storage;
  return storage;
}

}  // namespace ms::settings
