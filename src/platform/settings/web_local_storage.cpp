#include <cstdlib>
#include <optional>
#include <string>

#include "platform/settings/web_storage.hpp"

// The browser's localStorage (web/js/local_storage.js). Each call answers
// with a text in the module's memory, which the caller frees: "F" + text when
// found, "M" when missing, "R" + why when refused.
extern "C" char* ms_local_storage_call(const char* name, const char* text, int write);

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
