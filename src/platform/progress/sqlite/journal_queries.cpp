// The reads behind the progress screen, the summary and the export. Every
// text and number read from the book is held to what the game itself
// writes: a file may hold anything.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <mutex>
#include <string>

#include "platform/progress/sqlite/fact_table.hpp"
#include "platform/progress/sqlite/queued_figures.hpp"
#include "platform/progress/sqlite/schema.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "platform/settings/printable.hpp"

namespace ms::progress {
namespace {

// The facts the game could have asked: short prompts only (a longer one is
// none of the game's, and would stall the screen's text).
constexpr std::string_view kShortPrompt = "length(CAST(prompt AS BLOB)) <= 64";
static_assert(SqliteJournal::kMaxPromptBytes == 64);

int clampedInt(std::int64_t n, std::int64_t low = std::numeric_limits<int>::min(),
               std::int64_t high = std::numeric_limits<int>::max()) {
  return static_cast<int>(std::clamp(n, low, high));
}

// At most `bytes` of `text`, cut back to a whole UTF-8 character, with
// control characters shown as escapes.
std::string boundedText(std::string text, std::size_t bytes) {
  if (text.size() > bytes) {
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    text.resize(end);
  }
  return settings::printable(text);
}

// Which quizzes are one child's: in a book from before the family's
// children every quiz is the first child's.
struct ChildRows {
  std::int64_t child = kFirstChild;
  bool filed = false;  // the book files quizzes under children
  // "child = ?N AND " or nothing.
  std::string where(int param) const {
    return filed ? "child = ?" + std::to_string(param) + " AND " : std::string();
  }
  void bind(Statement& s, int param) const {
    if (filed) s.bind(param, child);
  }
};

// The chart row of one operation: the right answers and the level of its
// last quizzes, oldest first.
void readChartRow(Database& db, std::string_view operation, const ChildRows& child,
                  std::vector<int>& rights, std::vector<int>& levels) {
  Statement s(db,
              "SELECT right_answers, level FROM (SELECT id, right_answers, level FROM quiz "
              "WHERE " +
                  child.where(3) + "operation = ?1 ORDER BY id DESC LIMIT ?2) ORDER BY id");
  s.bind(1, operation).bind(2, std::int64_t{Figures::kChartQuizzes});
  child.bind(s, 3);
  while (s.step()) {
    rights.push_back(clampedInt(s.integer(0), 0, 10));
    const std::int64_t level = s.integer(1);
    levels.push_back(level >= 1 && level <= 3 ? static_cast<int>(level) : 0);
  }
}

// Where each fact's tally is kept: per child, in one tally for the whole
// book (versions 3 and 4), or nowhere (counted from the questions).
enum class Tally { PerChild, Whole, None };

Tally tallyKept(std::int64_t bookVersion) {
  if (bookVersion >= kChildrenVersion) return Tally::PerChild;
  return bookVersion >= 3 ? Tally::Whole : Tally::None;
}

std::string tallySource(Tally tally) {
  const std::string shortPrompt(kShortPrompt);
  switch (tally) {
    case Tally::PerChild:
      return "(SELECT prompt, missed, asked FROM child_fact_tally WHERE child = ?2 AND " +
             shortPrompt + ")";
    case Tally::Whole:
      return "(SELECT prompt, missed, asked FROM fact_tally WHERE " + shortPrompt + ")";
    case Tally::None:
      break;
  }
  return "(SELECT prompt, sum(right = 0) AS missed, count(*) AS asked FROM question WHERE " +
         shortPrompt + " GROUP BY prompt)";
}

std::vector<HardFact> hardFacts(Database& db, Tally tally, std::int64_t child, std::size_t limit) {
  // Most missed first; of two missed as often, the one asked fewer times
  // (the larger share) first; then by the fact itself, so the list is stable.
  // A book from before the tally counts its questions.
  Statement s(db, "SELECT prompt, missed, asked FROM " + tallySource(tally) +
                      " WHERE missed > 0 ORDER BY missed DESC, asked, prompt LIMIT ?1");
  s.bind(1, static_cast<std::int64_t>(limit));
  if (tally == Tally::PerChild) s.bind(2, child);
  std::vector<HardFact> facts;
  while (s.step()) {
    facts.push_back(
        {settings::printable(s.text(0)), clampedInt(s.integer(1), 0), clampedInt(s.integer(2), 0)});
  }
  return facts;
}

std::pair<std::int64_t, std::int64_t> tallyOf(Database& db, Tally tally, std::int64_t child,
                                              std::string_view prompt) {
  const char* sql =
      tally == Tally::PerChild
          ? "SELECT asked, missed FROM child_fact_tally WHERE prompt = ?1 AND child = ?2"
      : tally == Tally::Whole ? "SELECT asked, missed FROM fact_tally WHERE prompt = ?1"
                              : "SELECT count(*), sum(right = 0) FROM question WHERE prompt = ?1";
  Statement s(db, sql);
  s.bind(1, prompt);
  if (tally == Tally::PerChild) s.bind(2, child);
  if (!s.step()) return {0, 0};
  return {s.integer(0), s.integer(1)};
}

// Practice time is never negative, and a sum past any real one (the book may
// say anything) is held at a hundred years.
double practiceSeconds(double seconds) {
  constexpr double kCentury = 100.0 * 365 * 24 * 3600;
  return seconds > 0 ? std::min(seconds, kCentury) : 0.0;
}

}  // namespace

std::time_t startOfWeek(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  // tm_wday counts from Sunday as 0, so Monday goes back 0 days, Wednesday 2 and Sunday 6. The day
  // may drop to zero or below: Wednesday the 2nd gives day 0, which mktime turns into the last day
  // of the month before.
  local.tm_mday -= (local.tm_wday + 6) % 7;  // back to Monday
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  // Lets mktime work out daylight saving for that Monday, as the clocks may have changed since
  // then.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

Figures SqliteJournal::bookFigures(Database& db, std::span<const std::string_view> charted,
                                   std::int64_t child) {
  Figures f;
  const ChildRows rows{child, knowsChildren()};
  f.lastRights.resize(charted.size());
  f.lastLevels.resize(charted.size());
  for (std::size_t i = 0; i < charted.size(); ++i) {
    readChartRow(db, charted[i], rows, f.lastRights[i], f.lastLevels[i]);
  }
  // A quiz kept before its time on screen was measured counts its answering time.
  const std::string onScreen =
      bookVersion_ >= kOnScreenTimeVersion ? "coalesce(seconds_on_screen, seconds)" : "seconds";
  const std::string where = rows.filed ? " WHERE child = ?1" : "";
  Statement all(db, "SELECT count(*), coalesce(sum(" + onScreen + "), 0) FROM quiz" + where);
  rows.bind(all, 1);
  if (all.step()) {
    f.quizzes = all.integer(0);
    f.secondsAllTime = practiceSeconds(all.real(1));
  }
  Statement week(db, "SELECT coalesce(sum(" + onScreen + "), 0) FROM quiz WHERE " + rows.where(2) +
                         "ended_at >= ?1");
  week.bind(1, std::int64_t{startOfWeek(clock_())});
  rows.bind(week, 2);
  if (week.step()) f.secondsThisWeek = practiceSeconds(week.real(0));
  return f;
}

Figures SqliteJournal::readFigures(std::span<const std::string_view> charted) {
  // Under the commit lock: a quiz is either still waiting or in the book.
  const std::lock_guard commit(commitLock_);
  Database& db = reader_ ? *reader_ : *db_;
  const std::int64_t child = child_;
  std::vector<QueuedQuiz> queued = waitingOf(child);
  const Tally tally = tallyKept(bookVersion_);
  Figures f;
  try {
    f = bookFigures(db, charted, child);
    const std::vector<HardFact> facts = hardFacts(db, tally, child, bookFactsNeeded(queued));
    f.hardFacts = facts;
    if (f.hardFacts.size() > static_cast<std::size_t>(Figures::kHardFacts)) {
      f.hardFacts.resize(static_cast<std::size_t>(Figures::kHardFacts));
    }
    addQueued(f, queued, charted, startOfWeek(clock_()), facts,
              [&](std::string_view prompt) { return tallyOf(db, tally, child, prompt); });
  } catch (const SqlFailure& e) {
    warn("progress book " + file_.string() + ": cannot read it (" + e.what() + ")");
  }
  return f;
}

FactSheet SqliteJournal::facts(char operation, FactBounds bounds) {
  FactSheet sheet;
  sheet.now = clock_();
  // A book the player cannot write may be older than the table of facts.
  if (bookVersion_ < 4) return sheet;
  // Under the commit lock: a quiz is either still waiting or in the book.
  const std::lock_guard commit(commitLock_);
  const std::int64_t child = child_;
  const std::vector<QueuedQuiz> queued = waitingOf(child);
  try {
    sheet.facts = readFacts(reader_ ? *reader_ : *db_, operation, bounds, &sheet.unreadable, child);
  } catch (const SqlFailure& e) {
    warn("progress book " + file_.string() + ": cannot read its facts (" + e.what() + ")");
  }
  // The quizzes still waiting count as the book will count them once written.
  for (const QueuedQuiz& q : queued) applyFacts(sheet.facts, q.quiz, q.endedAt, operation, bounds);
  return sheet;
}

std::vector<QueuedQuiz> SqliteJournal::waitingOf(std::int64_t child) {
  const std::lock_guard queue(queueLock_);
  std::vector<QueuedQuiz> queued;
  for (const QueuedQuiz& q : waiting_) {
    if (q.child == child) queued.push_back(q);
  }
  return queued;
}

std::string SqliteJournal::pragma(std::string_view name) {
  return db_->text("PRAGMA " + std::string(name)).value_or("");
}

void SqliteJournal::forEachQuestion(const std::function<void(const QuestionRow&)>& visit,
                                    std::int64_t child) {
  // Only the start of a text is read: a file may hold megabytes in one.
  const bool filed = knowsChildren();
  const std::string onScreen = bookVersion_ >= kOnScreenTimeVersion
                                   ? "coalesce(q.seconds_on_screen, q.seconds)"
                                   : "q.seconds";
  Statement s(*db_,
              "SELECT q.id, q.ended_at, q.level, substr(q.operation, 1, 16), a.position, "
              "substr(a.prompt, 1, 128), a.answer1, a.answer2, a.answer3, a.pressed, a.right, "
              "a.timed_out, a.seconds, " +
                  onScreen + ", " + (filed ? "q.child" : "1") +
                  " FROM quiz q JOIN question a ON a.quiz_id = q.id" +
                  (filed && child != 0 ? " WHERE q.child = ?1" : "") +
                  " ORDER BY q.id, a.position");
  if (filed && child != 0) s.bind(1, child);
  QuestionRow row;
  while (s.step()) {
    row.quiz = s.integer(0);
    row.child = s.integer(14);
    row.endedAt = s.integer(1);
    row.level = s.integer(2);
    row.operation = boundedText(s.text(3), kMaxOperationBytes);
    row.position = s.integer(4);
    AnswerRow& q = row.question;
    q.prompt = boundedText(s.text(5), kMaxPromptBytes);
    for (int slot = 0; slot < 3; ++slot) {
      const auto i = static_cast<std::size_t>(slot);
      row.answers[i] = s.integer(6 + slot);
      q.shown[i] = clampedInt(row.answers[i]);
    }
    row.pressed = s.isNull(9) ? std::nullopt : std::optional<std::int64_t>(s.integer(9));
    q.pressed = row.pressed ? std::optional<int>(clampedInt(*row.pressed)) : std::nullopt;
    q.right = s.integer(10) != 0;
    q.timedOut = s.integer(11) != 0;
    q.seconds = static_cast<float>(std::clamp(s.real(12), -1e9, 1e9));
    row.quizSecondsOnScreen = std::clamp(s.real(13), -1e9, 1e9);
    visit(row);
  }
}

}  // namespace ms::progress
