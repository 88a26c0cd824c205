/*
 * Escapes control bytes for message lines; the path form passes the path's native text through the
 * same function.
 */
#include "platform/settings/printable.hpp"

namespace ms::settings {

std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
      shown += "\\x";
      // High half of the byte first: an escape byte 0x1b gives 1, then b, shown as \x1b.
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xf];
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string printablePath(const std::filesystem::path& path) {
  return printable(std::string_view(path.native()));
}

}  // namespace ms::settings
