/*
 * Turns answered quiz questions into a learning record for each arithmetic fact. applyFacts parses
 * each prompt with factOf, finds or adds the fact's record and lets it take the try, which moves
 * its box and sets its next due time. The order of questions matters, since the box and the recent
 * tries build on what came before. The encode and decode pair turns the recent tries into one line
 * of text and back, and decoding refuses the whole line if one token is malformed.
 */
#include "platform/progress/facts.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/progress/journal.hpp"

namespace ms::progress {
namespace {

constexpr int kLargestOperand = 1'000'000;

// A whole number 0 ... kLargestOperand at the front of `text`, which it leaves after it.
std::optional<int> takeNumber(std::string_view& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a minus sign, so "-5" parses and is turned away by the range check. On
  // failure the text is left untouched.
  if (error != std::errc{} || end == text.data() || value < 0 || value > kLargestOperand) {
    return std::nullopt;
  }
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Needs exactly one space on each side of the sign. The three characters are consumed before the
// sign is judged, so after an unknown sign the text has already moved on; factOf then gives up.
std::optional<char> takeSign(std::string_view& text) {
  if (text.size() < 3 || text[0] != ' ' || text[2] != ' ') return std::nullopt;
  const char shown = text[1];
  text.remove_prefix(3);
  switch (shown) {
    case '+':
    case '-':
    case 'x':
    case '/':
      return shown;
    case '*':
      // Both spellings of times become one sign, so "7 * 8 = " and "7 x 8" lead to the same
      // record.
      return 'x';
    default:
      return std::nullopt;
  }
}

bool fastAndRight(const Try& t) {
  return t.result == Try::Result::Right && t.seconds <= kFluentSeconds;
}

}  // namespace

int Fact::answer() const {
  switch (operation) {
    case '+':
      return first + second;
    case '-':
      return first - second;
    case 'x':
      return first * second;
    case '/':
      return second == 0 ? 0 : first / second;
    default:
      return 0;
  }
}

std::string Fact::text() const {
  return std::to_string(first) + ' ' + operation + ' ' + std::to_string(second);
}

std::optional<Fact> factOf(std::string_view prompt) {
  std::string_view rest = prompt;
  const auto first = takeNumber(rest);
  const auto sign = first ? takeSign(rest) : std::nullopt;
  const auto second = sign ? takeNumber(rest) : std::nullopt;
  if (!second) return std::nullopt;
  // The equals sign and the space after it are both optional, but whatever remains beyond them
  // rejects the prompt.
  if (takePrefix(rest, " =")) takePrefix(rest, " ");
  if (!rest.empty()) return std::nullopt;
  const Fact fact{*sign, *first, *second};
  // Only questions a quiz can ask: no negative difference, whole quotients.
  if (fact.operation == '-' && fact.second > fact.first) return std::nullopt;
  // Zero is tested first because a remainder by zero is undefined. 56 / 8 passes; 57 / 8 leaves 1
  // and is refused.
  if (fact.operation == '/' && (fact.second == 0 || fact.first % fact.second != 0)) {
    return std::nullopt;
  }
  return fact;
}

char operationSign(std::string_view name) {
  if (name == "+" || name == "-" || name == "x" || name == "/") return name[0];
  return 0;
}

void FactRecord::apply(const AnswerRow& question, std::time_t when) {
  Try t;
  t.result = question.right      ? Try::Result::Right
             : question.timedOut ? Try::Result::TimedOut
                                 : Try::Result::Wrong;
  t.seconds = question.seconds;
  t.pressed = question.pressed;
  ++asked;
  right += question.right ? 1 : 0;
  timedOut += t.result == Try::Result::TimedOut ? 1 : 0;
  // A right but slow try takes neither branch, so its box stays. A fast one in box 5 stays at 5.
  if (fastAndRight(t)) {
    box = std::min(box + 1, kBoxes);
  } else if (t.result != Try::Result::Right) {
    box = 1;
  }
  recent.push_back(t);
  // Each call adds a single try, so dropping one from the front is enough to hold the limit.
  if (recent.size() > kRecentTries) recent.erase(recent.begin());
  lastSeen = when;
  // Uses the box as just moved, so this has to come after the step above.
  dueAt = dueAfter(box, when);
}

bool FactRecord::fluent() const {
  // With five tries the count starts at index 2. With three or fewer it starts at 0, so two fast
  // tries are enough and a single one is not.
  const std::size_t from = recent.size() > 3 ? recent.size() - 3 : 0;
  const auto fast =
      std::count_if(recent.begin() + static_cast<std::ptrdiff_t>(from), recent.end(), fastAndRight);
  return fast >= 2;
}

float FactRecord::medianSeconds() const {
  if (recent.empty()) return 0;
  std::vector<float> times;
  times.reserve(recent.size());
  for (const Try& t : recent) times.push_back(t.seconds);
  // Sorts a copy, because fluent() depends on the tries staying in time order. For 2, 3, 5 and 9
  // seconds the middle pair gives 4.
  std::sort(times.begin(), times.end());
  const std::size_t mid = times.size() / 2;
  return times.size() % 2 == 1 ? times[mid] : (times[mid - 1] + times[mid]) / 2;
}

void applyFacts(std::vector<FactRecord>& facts, const QuizRow& quiz, std::time_t when,
                char operation, FactBounds bounds) {
  for (const AnswerRow& q : quiz.questions) {
    const std::optional<Fact> fact = factOf(q.prompt);
    if (!fact || (operation != 0 && fact->operation != operation)) continue;
    if (fact->first > bounds.largestFirst || fact->second > bounds.largestSecond) continue;
    auto it = std::find_if(facts.begin(), facts.end(),
                           [&](const FactRecord& r) { return r.fact == *fact; });
    // A fact asked twice in one quiz finds the record its first question added, and the second try
    // builds on it.
    if (it == facts.end()) it = facts.insert(facts.end(), FactRecord{.fact = *fact});
    it->apply(q, when);
  }
}

std::time_t dueAfter(int box, std::time_t when) {
  // Boxes outside 1 to 5 are pulled to the nearest end before indexing; box 3 reads index 2, which
  // is 3 days.
  const int days = kBoxDays[static_cast<std::size_t>(std::clamp(box, 1, kBoxes) - 1)];
  if (days == 0) return when;
  std::tm local{};
  localtime_r(&when, &local);
  // The day may run past the end of the month, and mktime carries it over: 30 January plus 3 days
  // is day 33, which becomes 2 February.
  local.tm_mday += days;
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  // Lets mktime work out whether summer time holds on the target day. Keeping the flag of the
  // starting day could put the result an hour off midnight across a clock change.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

std::string encodeTries(const std::vector<Try>& tries) {
  std::string text;
  for (const Try& t : tries) {
    if (!text.empty()) text += ' ';
    std::array<char, 32> seconds{};
    // Two decimals are kept, so 2.154 seconds reads back as 2.15.
    std::snprintf(seconds.data(), seconds.size(), "%.2f", static_cast<double>(t.seconds));
    text += static_cast<char>(t.result);
    text += seconds.data();
    if (t.pressed) text += ':' + std::to_string(*t.pressed);
  }
  return text;
}

std::optional<std::vector<Try>> decodeTries(std::string_view text) {
  std::vector<Try> tries;
  // The loop would swallow a trailing space unnoticed, so it is refused here. Empty text is valid
  // and gives an empty list.
  if (text.ends_with(' ')) return std::nullopt;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(' '), text.size());
    std::string_view token = text.substr(0, end);
    // Takes one separating space along with the token; a second space leaves an empty token, which
    // the length check refuses.
    text.remove_prefix(end == text.size() ? end : end + 1);
    if (token.size() < 2 || tries.size() == kRecentTries) return std::nullopt;
    Try t;
    const char kind = token[0];
    if (kind != 'r' && kind != 'w' && kind != 't') return std::nullopt;
    t.result = static_cast<Try::Result>(kind);
    token.remove_prefix(1);
    const std::size_t colon = std::min(token.find(':'), token.size());
    // strtod needs a terminated string, which a view does not promise, hence the copy.
    const std::string seconds(token.substr(0, colon));
    char* stop = nullptr;
    const double value = std::strtod(seconds.c_str(), &stop);
    // strtod also accepts "inf" and "nan", so the finite check is needed besides the test that the
    // whole text was read.
    if (stop != seconds.c_str() + seconds.size() || !std::isfinite(value) || value < 0) {
      return std::nullopt;
    }
    t.seconds = static_cast<float>(value);
    if (colon < token.size()) {
      std::string_view pressed = token.substr(colon + 1);
      int answer = 0;
      const auto [at, error] =
          std::from_chars(pressed.data(), pressed.data() + pressed.size(), answer);
      if (error != std::errc{} || at != pressed.data() + pressed.size()) return std::nullopt;
      t.pressed = answer;
    }
    tries.push_back(t);
  }
  return tries;
}

}  // namespace ms::progress
