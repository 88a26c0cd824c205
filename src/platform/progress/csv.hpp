#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ms::progress {

// One field as RFC 4180 writes it: quoted (inner quotes doubled) when it
// holds a comma, a quote, a line break or leading or trailing spaces.
std::string csvField(std::string_view value);

// One record: fields joined by commas, ended by CRLF.
void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields);

}  // namespace ms::progress
