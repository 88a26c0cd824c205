#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/progress/facts.hpp"

namespace ms::progress {

// The book's rows: what it keeps, not what a quiz means. The game fills them
// from its own record of a quiz (quiz/finished_quiz.hpp).

// One answer row: a question as shown and the answer to it.
struct AnswerRow {
  std::string prompt;          // as shown, e.g. "7 * 8 = "
  std::array<int, 3> shown{};  // the three answers, slot 1 to 3
  std::optional<int> pressed;  // the answer pressed; none after a time-out
  bool right = false;
  bool timedOut = false;
  float seconds = 0.0f;  // from the question showing to the answer (or the time-out)
};

// One quiz row and its answer rows.
struct QuizRow {
  int level = 0;          // 1 easy, 2 medium, 3 hard
  std::string operation;  // the name the quiz is filed under, e.g. "x" or "mix"
  int right = 0;
  int wrong = 0;  // time-outs included, as on the score screen
  std::vector<AnswerRow> questions;
  // From the first question showing to the score screen, feedback pauses
  // included and time in the menu left out; 0 when not measured.
  double secondsOnScreen = 0;
};

// The seconds a quiz's questions were open, answering or timing out.
double answeringSeconds(const QuizRow& quiz);
// The time a quiz was on screen, or its answering time when that was not measured.
double timeOnScreen(const QuizRow& quiz);

// A fact the child finds hard: "7 x 8" missed (wrong or timed out) 4 of 5 times.
struct HardFact {
  std::string fact;
  int missed = 0;
  int asked = 0;
  friend bool operator==(const HardFact&, const HardFact&) = default;
};

// A child of the family as the book names them. Ids are never reused: a
// child set aside keeps theirs, with every row filed under it.
struct ChildRecord {
  std::int64_t id = 0;  // 0: not in the book yet
  std::string name;
  int picture = 0;
  friend bool operator==(const ChildRecord&, const ChildRecord&) = default;
};

// The child who owns every row until a family names more.
inline constexpr std::int64_t kFirstChild = 1;

// Everything the progress screen and the terminal summary show.
struct Figures {
  static constexpr int kChartQuizzes = 30;
  static constexpr int kHardFacts = 10;
  // Per operation charted (in the order asked for): the right answers of its
  // last 30 quizzes, oldest first.
  std::vector<std::vector<int>> lastRights;
  // The level of each of those quizzes, in the same order: 1 easy, 2 medium,
  // 3 hard, 0 a practice round (anything else the book holds reads as 0).
  std::vector<std::vector<int>> lastLevels;
  // Time quizzes were on screen since Monday 00:00 local time (a quiz kept
  // before the game measured that counts its answering time).
  double secondsThisWeek = 0;
  double secondsAllTime = 0;
  std::vector<HardFact> hardFacts;  // most missed first, at most 10
  std::int64_t quizzes = 0;
};

// The progress book: every finished quiz, kept for the parents. The game
// records a quiz when its score screen opens and reads the figures for the
// progress screen. Failures are the journal's to report; the game plays on.
class Journal {
 public:
  Journal() = default;
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  virtual ~Journal() = default;

  // False when the quiz could not be kept (already warned about).
  virtual bool record(const QuizRow& quiz) = 0;
  // The figures, with a chart of each operation in `charted` (the names its
  // quiz rows are filed under): lastRights[i] is charted[i]'s, empty when no
  // quiz of it was kept.
  Figures figures(std::span<const std::string_view> charted = {}) {
    Figures f = readFigures(charted);
    f.lastRights.resize(charted.size());
    f.lastLevels.resize(charted.size());
    return f;
  }
  // What figures() reads from the book (a book that keeps it overrides this).
  virtual Figures readFigures(std::span<const std::string_view> charted) = 0;
  // What the book knows of each fact of one operation ('+' ... '/'; 0 for
  // all four) whose numbers are within `bounds`. A book that keeps nothing
  // knows no fact.
  virtual FactSheet facts(char operation, FactBounds bounds = {}) {
    static_cast<void>(operation);
    static_cast<void>(bounds);
    return {};
  }

  // The child whose quizzes are recorded from now on, and whose figures and
  // facts are read: one game plays for one child at a time.
  virtual void useChild(std::int64_t child) { static_cast<void>(child); }
  virtual std::int64_t currentChild() { return kFirstChild; }
  // The children named so far, in the order they were added (none for a
  // family that never named one), and the one chosen last.
  virtual std::vector<ChildRecord> children() { return {}; }
  virtual std::optional<std::int64_t> lastChosenChild() { return std::nullopt; }
  // A new child (id 0) or a child's new name or picture: the id, or none
  // when the book could not keep it (already warned about).
  virtual std::optional<std::int64_t> keepChild(const ChildRecord& child) {
    static_cast<void>(child);
    return std::nullopt;
  }
  // Remembers who plays now, so the next start begins with them.
  virtual void markChosen(std::int64_t child) { static_cast<void>(child); }
  // Takes the child out of the family: their rows stay, out of sight. False
  // when the book could not (already warned about).
  virtual bool setChildAside(std::int64_t child) {
    static_cast<void>(child);
    return false;
  }
};

// Keeps nothing: for builds and tests without a progress book.
class NullJournal final : public Journal {
 public:
  bool record(const QuizRow&) override { return false; }
  Figures readFigures(std::span<const std::string_view>) override { return {}; }
};

}  // namespace ms::progress
