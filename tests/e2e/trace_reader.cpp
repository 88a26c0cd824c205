/*
 * Turns the game's growing trace file into TraceEvent records. TraceReader::poll reads on from the
 * byte offset where the last poll stopped and hands each complete line to parseTraceLine, which
 * searches for quoted keys instead of parsing the JSON in full. Accepted records are appended in
 * file order; rejected ones are only counted.
 */
#include "e2e/trace_reader.hpp"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace ms::e2e {
namespace {

// The value of "key" when it is a string; the game escapes only quotes,
// backslashes and control characters.
std::optional<std::string> stringField(std::string_view line, std::string_view key) {
  const std::string head = "\"" + std::string(key) + "\":\"";
  const auto at = line.find(head);
  if (at == std::string_view::npos) return std::nullopt;
  std::string out;
  for (std::size_t i = at + head.size(); i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') return out;
    if (c != '\\' || i + 1 >= line.size()) {
      out += c;
      continue;
    }
    const char next = line[++i];
    if (next == 'u' && i + 4 < line.size()) {
      out +=
          static_cast<char>(std::strtol(std::string(line.substr(i + 1, 4)).c_str(), nullptr, 16));
      i += 4;
    } else {
      out += next;
    }
  }
  return std::nullopt;
}

std::optional<double> numberField(std::string_view line, std::string_view key) {
  const std::string head = "\"" + std::string(key) + "\":";
  const auto at = line.find(head);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string rest(line.substr(at + head.size()));
  char* end = nullptr;
  const double v = std::strtod(rest.c_str(), &end);
  // strtod stops where the number ends, so 12,"event" gives 12; a quoted value consumes nothing
  // and counts as absent.
  if (end == rest.c_str()) return std::nullopt;
  return v;
}

}  // namespace

bool parseTraceLine(std::string_view line, TraceEvent& out) {
  if (line.empty() || line.front() != '{' || line.back() != '}') return false;
  const auto frame = numberField(line, "frame");
  auto event = stringField(line, "event");
  // Decided before out is written, so a rejected line leaves it unchanged.
  if (!frame || !event) return false;
  out.frame = static_cast<long>(*frame);
  out.event = std::move(*event);
  out.name = stringField(line, "name").value_or("");
  out.object = stringField(line, "object").value_or("");
  out.text = stringField(line, "text").value_or("");
  out.action = stringField(line, "action").value_or("");
  out.value = numberField(line, out.event == "scene" ? "index" : "value").value_or(0);
  return true;
}

void TraceReader::poll() {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  in.seekg(offset_);
  std::string line;
  const auto now = std::chrono::steady_clock::now();
  // Only whole lines: the game may be half-way through writing the last one.
  while (std::getline(in, line) && !in.eof()) {
    // The 1 is the newline that getline drops: a 40-character line moves the offset by 41.
    // Malformed lines move it too, so each is counted once.
    offset_ += static_cast<std::streamoff>(line.size()) + 1;
    TraceEvent e;
    if (!parseTraceLine(line, e)) {
      ++malformed_;
      continue;
    }
    e.seenAt = now;
    events_.push_back(std::move(e));
  }
}

}  // namespace ms::e2e
