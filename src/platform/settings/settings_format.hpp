#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The text form of the settings file, kept free of I/O so it can be fuzzed:
//
//   # math-sprint settings v1
//   key=value          one a line, sorted by key, '\n' line ends
//
// Keys are 1..64 printable ASCII characters without whitespace, '=' or '#'.
// Values are decimal 32-bit signed integers: optional '-', digits, nothing else.
namespace ms::settings {

inline constexpr std::string_view kSettingsHeader = "# math-sprint settings v1";
inline constexpr std::size_t kMaxLineBytes = 256;
inline constexpr std::size_t kMaxKeyBytes = 64;
// Past this many problems the rest are summed up in one closing line.
inline constexpr std::size_t kMaxParseWarnings = 20;

struct ParseResult {
  std::map<std::string, int, std::less<>> values;  // every line that could be read
  std::vector<std::string> warnings;               // "line N: ..." one per problem
  bool clean = true;                               // false when anything was not fully understood
};

bool isValidSettingsKey(std::string_view key);

// Never throws on bad input, never reads outside `text`, one pass over it.
ParseResult parseSettings(std::string_view text);

// Keys the format cannot hold are left out; the result always parses clean.
std::string serialiseSettings(const std::map<std::string, int, std::less<>>& values);

}  // namespace ms::settings
