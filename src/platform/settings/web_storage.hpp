#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.hpp"

namespace ms::settings {

// Named texts kept by the browser (its localStorage on the web build; a map
// in tests). Either call may be refused: private browsing, a full quota or
// storage switched off by the user.
class WebStorage {
 public:
  WebStorage() = default;
  WebStorage(const WebStorage&) = delete;
  WebStorage& operator=(const WebStorage&) = delete;
  virtual ~WebStorage() = default;

  // The text kept under `name`; nothing when there is none.
  [[nodiscard]] virtual Result<std::optional<std::string>> get(std::string_view name) = 0;
  [[nodiscard]] virtual Result<> put(std::string_view name, std::string_view text) = 0;
};

// The browser's localStorage (web build only).
WebStorage& localStorage();

}  // namespace ms::settings
