/*
 * Writes text fields as CSV, quoting only those that would otherwise be misread.
 */
#include "platform/progress/csv.hpp"

namespace ms::progress {

std::string csvField(std::string_view value) {
  // The empty check guards front() and back(); an empty value comes out as nothing, without
  // quotes.
  const bool edgeSpace = !value.empty() && (value.front() == ' ' || value.back() == ' ');
  if (value.find_first_of(",\"\r\n") == std::string_view::npos && !edgeSpace) {
    return std::string(value);
  }
  std::string quoted = "\"";
  for (const char c : value) {
    // A quote is written twice: 5" becomes "5""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out << ',';
    out << csvField(fields[i]);
  }
  out << "\r\n";
}

}  // namespace ms::progress
