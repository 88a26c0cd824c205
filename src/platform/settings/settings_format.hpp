#pragma once

#include <cstddef>
#include <functional>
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
// A file edited by hand reads the same: "\r\n" line ends and spaces around
// the key and the value are allowed; the writer never makes them.
namespace ms::settings {

inline constexpr std::string_view kSettingsHeader = "# math-sprint settings v1";
inline constexpr std::size_t kMaxLineBytes = 256;
inline constexpr std::size_t kMaxKeyBytes = 64;
// The largest file the reader takes and the writer makes: far beyond any real
// settings file, it stops a stray huge file eating memory.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;
// Past this many problems the rest are summed up in one closing line.
inline constexpr std::size_t kMaxParseWarnings = 20;

// A parse never fails: it reads what it can and says what it could not.
struct ParsedSettings {
  std::map<std::string, int, std::less<>> values;  // every line that could be read
  std::vector<std::string> warnings;               // "line N: ..." one per problem
  bool clean = true;                               // false when anything was not fully understood
};

bool isValidSettingsKey(std::string_view key);

// True when `value` is one that `key` may hold. A line whose value it refuses
// is a problem like any other, and its key is left out (it reads as never written).
using ValueCheck = std::function<bool(std::string_view key, int value)>;

// Never throws on bad input, never reads outside `text`, one pass over it.
[[nodiscard]] ParsedSettings parseSettings(std::string_view text, const ValueCheck& accepts = {});

// Keys the format cannot hold are left out; the result always parses clean.
std::string serialiseSettings(const std::map<std::string, int, std::less<>>& values);

// The size serialiseSettings(values) would have.
std::size_t serialisedSize(const std::map<std::string, int, std::less<>>& values);

// Leaves out keys until the values serialise to at most maxBytes, never one
// that mustKeep accepts: the other keys go last-sorted first. Returns what was
// left out, in sorted order.
std::vector<std::string> dropToFit(std::map<std::string, int, std::less<>>& values,
                                   std::size_t maxBytes,
                                   const std::function<bool(std::string_view)>& mustKeep);

}  // namespace ms::settings
