/*
 * Turns settings text into a map of whole numbers and back. parseSettings() gives the text to a
 * one-use Parser, which cuts it into lines, takes the first as the header and sends the others to
 * readEntry(); a line that fails a check becomes a warning and parsing goes on.
 * serialiseSettings(), serialisedSize() and dropToFit() pass over the same invalid keys and must
 * count bytes alike, so that a size worked out beforehand matches the text.
 */
#include "platform/settings/settings_format.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

namespace ms::settings {
namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "settings values are 32-bit");

bool isKeyChar(char c) {
  return c > ' ' && c <= '~' && c != '=' && c != '#';
}

// Anything outside printable ASCII (NUL, control characters, '\r', UTF-8 bytes)
// means the line is not ours.
bool isTextLine(std::string_view line) {
  for (const char c : line) {
    if (c < ' ' || c > '~') return false;
  }
  return true;
}

// Checks the shape only, so a later from_chars failure can only mean that the number does not fit.
// "-" and "+5" are refused, while "007" passes and is read as 7.
bool looksLikeInteger(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string_view trimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The two ones are the '=' and the newline that serialiseSettings() adds: key "volume" with value
// -5 takes 6 + 1 + 2 + 1 = 10 bytes.
std::size_t lineBytes(std::string_view key, int value) {
  return key.size() + 1 + std::to_string(value).size() + 1;
}

// Shows a bit of the offending line in a warning without passing raw bytes on.
std::string preview(std::string_view text) {
  constexpr std::size_t kMaxPreview = 40;
  std::string shown;
  for (const char c : text.substr(0, kMaxPreview)) shown += (c >= ' ' && c <= '~') ? c : '?';
  if (text.size() > kMaxPreview) shown += "...";
  return shown;
}

class Parser {
 public:
  explicit Parser(const ValueCheck& accepts) : accepts_(accepts) {}
  ParsedSettings run(std::string_view text);

 private:
  void warn(std::size_t lineNumber, std::string_view problem);
  void readHeader(std::string_view line, bool isOnlyLine);
  void readEntry(std::size_t lineNumber, std::string_view line);
  // Checks shared by every line; nullopt when the line passes.
  static std::optional<std::string_view> lineProblem(std::string_view line);

  // A reference, not a copy: the check given to parseSettings() must outlive the Parser, and does,
  // because the Parser is gone when that call returns.
  const ValueCheck& accepts_;
  ParsedSettings result_;
  std::size_t unlistedProblems_ = 0;
};

void Parser::warn(std::size_t lineNumber, std::string_view problem) {
  // Cleared even for a problem past the warning limit, which is otherwise only counted until run()
  // adds the closing line.
  result_.clean = false;
  if (result_.warnings.size() < kMaxParseWarnings) {
    result_.warnings.push_back("line " + std::to_string(lineNumber) + ": " + std::string(problem));
  } else {
    ++unlistedProblems_;
  }
}

std::optional<std::string_view> Parser::lineProblem(std::string_view line) {
  if (line.size() > kMaxLineBytes) return "line is longer than 256 bytes";
  if (!isTextLine(line)) return "line holds a NUL byte, a control character or non-ASCII data";
  return std::nullopt;
}

void Parser::readHeader(std::string_view line, bool isOnlyLine) {
  if (line == kSettingsHeader) return;
  if (line.empty() && isOnlyLine) {
    warn(1, "missing version header (the file is empty)");
  } else if (!line.empty() && line.front() == '#') {
    // This line has not been through lineProblem(), so preview() is what keeps control bytes and
    // excess length out of the warning.
    warn(1, "unknown version header '" + preview(line) + "', expected '" +
                std::string(kSettingsHeader) + "'");
  } else {
    // An old or hand-made file without a header: still read what it holds.
    warn(1, "missing version header");
    readEntry(1, line);
  }
}

void Parser::readEntry(std::size_t lineNumber, std::string_view line) {
  if (trimSpaces(line).empty()) return;
  if (const auto problem = lineProblem(line)) return warn(lineNumber, *problem);
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos)
    return warn(lineNumber, "no '=' in '" + preview(line) + "'");
  const std::string_view key = trimSpaces(line.substr(0, equals));
  const std::string_view valueText = trimSpaces(line.substr(equals + 1));
  if (!isValidSettingsKey(key)) return warn(lineNumber, "bad key '" + preview(key) + "'");
  if (!looksLikeInteger(valueText)) {
    return warn(lineNumber, "value '" + preview(valueText) + "' is not a whole number");
  }
  int value = 0;
  const auto [end, error] =
      std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
  if (error != std::errc{} || end != valueText.data() + valueText.size()) {
    return warn(lineNumber, "value '" + preview(valueText) + "' is out of the 32-bit range");
  }
  if (accepts_ && !accepts_(key, value)) {
    return warn(lineNumber, "'" + std::string(key) + "' cannot be " + std::to_string(value));
  }
  // emplace leaves an existing entry alone. Lines refused above never get here, so after "a=x" a
  // later "a=2" is stored and is no repeat.
  if (!result_.values.emplace(std::string(key), value).second) {
    warn(lineNumber, "key '" + std::string(key) + "' appears again; the first value stays");
  }
}

ParsedSettings Parser::run(std::string_view text) {
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  // The test comes last so that empty text still reaches readHeader(). A final newline puts start
  // at text.size(), so no extra empty line is read after it.
  do {
    ++lineNumber;
    const std::size_t newline = text.find('\n', start);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    std::string_view line = text.substr(start, end - start);
    // A file saved by an editor that ends lines with "\r\n".
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (lineNumber == 1) {
      readHeader(line, newline == std::string_view::npos);
    } else {
      readEntry(lineNumber, line);
    }
    start = end + 1;
  } while (start < text.size());
  if (unlistedProblems_ > 0) {
    result_.warnings.push_back("and " + std::to_string(unlistedProblems_) + " more problems");
  }
  return std::move(result_);
}

}  // namespace

bool isValidSettingsKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyBytes) return false;
  for (const char c : key) {
    if (!isKeyChar(c)) return false;
  }
  return true;
}

ParsedSettings parseSettings(std::string_view text, const ValueCheck& accepts) {
  return Parser{accepts}.run(text);
}

std::string serialiseSettings(const std::map<std::string, int, std::less<>>& values) {
  std::string text(kSettingsHeader);
  text += '\n';
  for (const auto& [key, value] : values) {
    if (!isValidSettingsKey(key)) continue;
    text += key;
    text += '=';
    text += std::to_string(value);
    text += '\n';
  }
  return text;
}

std::size_t serialisedSize(const std::map<std::string, int, std::less<>>& values) {
  std::size_t size = kSettingsHeader.size() + 1;
  for (const auto& [key, value] : values) {
    if (isValidSettingsKey(key)) size += lineBytes(key, value);
  }
  return size;
}

std::vector<std::string> dropToFit(std::map<std::string, int, std::less<>>& values,
                                   std::size_t maxBytes,
                                   const std::function<bool(std::string_view)>& mustKeep) {
  std::vector<std::string> dropped;
  std::size_t size = serialisedSize(values);
  // Walks back from the end; erase() returns the entry after the removed one, so the next --it
  // lands on the one before. With a=1, b=2 and c=3 the size is 26 + 12 = 38; for a limit of 32 and
  // no mustKeep, c goes (34), then b (30). The size stays above maxBytes when the keys that must
  // be kept are too many.
  for (auto it = values.end(); size > maxBytes && it != values.begin();) {
    --it;
    // An invalid key was never counted in size, so subtracting its bytes would make the total too
    // small and end the loop early.
    if (!isValidSettingsKey(it->first) || (mustKeep && mustKeep(it->first))) continue;
    size -= lineBytes(it->first, it->second);
    dropped.push_back(it->first);
    it = values.erase(it);
  }
  std::reverse(dropped.begin(), dropped.end());
  return dropped;
}

}  // namespace ms::settings
