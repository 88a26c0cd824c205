#pragma once
#include <array>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// What the book knows of each fact a child was asked: derived from the
// recorded questions alone, so it can always be rebuilt from them.
namespace ms::progress {

struct AnswerRow;

// A fact as shown: "7 x 8" is {'x', 7, 8}, "56 / 8" is {'/', 56, 8}.
struct Fact {
  char operation = '+';  // '+', '-', 'x' or '/'
  int first = 0;
  int second = 0;
  friend bool operator==(const Fact&, const Fact&) = default;
  friend bool operator<(const Fact& a, const Fact& b) {
    return std::tie(a.operation, a.first, a.second) < std::tie(b.operation, b.first, b.second);
  }
  int answer() const;
  std::string text() const;  // "7 x 8"
};

// The fact of a prompt such as "7 * 8 = " (or of a parent's "7 x 8"); none
// for anything else, so a foreign row never becomes a fact.
std::optional<Fact> factOf(std::string_view prompt);
// '+' ... '/' for a book's operation name ("+", "-", "x", "/"); 0 for others.
char operationSign(std::string_view name);

// One try at a fact, as the parents' grid shows it.
struct Try {
  enum class Result : char { Right = 'r', Wrong = 'w', TimedOut = 't' };
  Result result = Result::Right;
  float seconds = 0;
  std::optional<int> pressed;
  friend bool operator==(const Try&, const Try&) = default;
};

inline constexpr float kFluentSeconds = 3.0f;  // right within this is fast
inline constexpr std::size_t kRecentTries = 5;
inline constexpr int kBoxes = 5;
// Days until a fact in box 1 ... 5 is due again; 0 = at the next round.
inline constexpr std::array<int, kBoxes> kBoxDays{0, 1, 3, 7, 21};

struct FactRecord {
  Fact fact;
  int asked = 0;
  int right = 0;
  int timedOut = 0;
  std::vector<Try> recent{};  // the last kRecentTries tries, oldest first
  int box = 1;                // the Leitner box, 1 to kBoxes
  std::time_t lastSeen = 0;
  std::time_t dueAt = 0;
  friend bool operator==(const FactRecord&, const FactRecord&) = default;

  // One more try, answered at `when`: right and fast moves the fact up a
  // box, right but slow keeps it where it is, wrong or timed out sends it
  // back to box 1.
  void apply(const AnswerRow& question, std::time_t when);
  // Right within kFluentSeconds in at least 2 of the last 3 tries.
  bool fluent() const;
  bool due(std::time_t now) const { return dueAt <= now; }
  // The middle of the recent answer times (0 with none).
  float medianSeconds() const;
};

// The largest first and second numbers of the facts asked for.
struct FactBounds {
  int largestFirst = std::numeric_limits<int>::max();
  int largestSecond = std::numeric_limits<int>::max();
};

// The facts the book holds, read at `now` by the book's own clock (the one
// that stamps the quizzes, so "due" means the same on both sides).
struct FactSheet {
  std::time_t now = 0;
  std::vector<FactRecord> facts{};
  int unreadable = 0;  // rows left out: not written by this game
};

struct QuizRow;
// The questions of `quiz`, answered at `when`, applied to `facts` (those of
// `operation`, 0 for all, within `bounds`), as the book applies them.
void applyFacts(std::vector<FactRecord>& facts, const QuizRow& quiz, std::time_t when,
                char operation, FactBounds bounds);

// When a fact last tried at `when` and now in `box` is due again: box 1 at
// once (the next round), the others at the start of the day that many
// calendar days later, local time, so a child practising after school is
// not kept waiting for the hour of yesterday's round.
std::time_t dueAfter(int box, std::time_t when);

// The recent tries as the book keeps them ("r2.15 w4.00:12 t10.00") and
// back; none when the text is not one the game wrote.
std::string encodeTries(const std::vector<Try>& tries);
std::optional<std::vector<Try>> decodeTries(std::string_view text);

}  // namespace ms::progress
