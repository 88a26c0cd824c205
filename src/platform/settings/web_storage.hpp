#pragma once

#include <string>
#include <string_view>

namespace ms::settings {

// Named texts kept by the browser (its localStorage on the web build; a map
// in tests). Either call may be refused: private browsing, a full quota or
// storage switched off by the user.
class WebStorage {
 public:
  enum class Status { Found, Missing, Refused };
  struct Item {
    Status status = Status::Missing;
    std::string text;   // when Found
    std::string error;  // when Refused
  };

  WebStorage() = default;
  WebStorage(const WebStorage&) = delete;
  WebStorage& operator=(const WebStorage&) = delete;
  virtual ~WebStorage() = default;

  virtual Item get(std::string_view name) = 0;
  // Empty when the text is kept; otherwise why it is not.
  virtual std::string put(std::string_view name, std::string_view text) = 0;
};

// The browser's localStorage (web build only).
WebStorage& localStorage();

}  // namespace ms::settings
