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

// The chart row of one operation: the right answers and the level of its
// last quizzes, oldest first.
void readChartRow(Database& db, std::string_view operation, std::vector<int>& rights,
                  std::vector<int>& levels) {
  Statement s(db,
              "SELECT right_answers, level FROM (SELECT id, right_answers, level FROM quiz "
              "WHERE operation = ?1 ORDER BY id DESC LIMIT ?2) ORDER BY id");
  s.bind(1, operation).bind(2, std::int64_t{Figures::kChartQuizzes});
  while (s.step()) {
    rights.push_back(clampedInt(s.integer(0), 0, 10));
    const std::int64_t level = s.integer(1);
    levels.push_back(level >= 1 && level <= 3 ? static_cast<int>(level) : 0);
  }
}

std::vector<HardFact> hardFacts(Database& db, bool tallied, std::size_t limit) {
  // Most missed first; of two missed as often, the one asked fewer times
  // (the larger share) first; then by the fact itself, so the list is stable.
  // A book from before the tally counts its questions.
  const std::string from =
      tallied
          ? "(SELECT prompt, missed, asked FROM fact_tally WHERE " + std::string(kShortPrompt) + ")"
          : "(SELECT prompt, sum(right = 0) AS missed, count(*) AS asked FROM question WHERE " +
                std::string(kShortPrompt) + " GROUP BY prompt)";
  Statement s(db, "SELECT prompt, missed, asked FROM " + from +
                      " WHERE missed > 0 ORDER BY missed DESC, asked, prompt LIMIT ?1");
  s.bind(1, static_cast<std::int64_t>(limit));
  std::vector<HardFact> facts;
  while (s.step()) {
    facts.push_back(
        {settings::printable(s.text(0)), clampedInt(s.integer(1), 0), clampedInt(s.integer(2), 0)});
  }
  return facts;
}

std::pair<std::int64_t, std::int64_t> tallyOf(Database& db, bool tallied, std::string_view prompt) {
  Statement s(db, tallied ? "SELECT asked, missed FROM fact_tally WHERE prompt = ?1"
                          : "SELECT count(*), sum(right = 0) FROM question WHERE prompt = ?1");
  s.bind(1, prompt);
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
  local.tm_mday -= (local.tm_wday + 6) % 7;  // back to Monday
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

Figures SqliteJournal::bookFigures(Database& db, std::span<const std::string_view> charted) {
  Figures f;
  f.lastRights.resize(charted.size());
  f.lastLevels.resize(charted.size());
  for (std::size_t i = 0; i < charted.size(); ++i) {
    readChartRow(db, charted[i], f.lastRights[i], f.lastLevels[i]);
  }
  // A quiz kept before its time on screen was measured counts its answering time.
  const std::string onScreen =
      bookVersion_ >= kOnScreenTimeVersion ? "coalesce(seconds_on_screen, seconds)" : "seconds";
  Statement all(db, "SELECT count(*), coalesce(sum(" + onScreen + "), 0) FROM quiz");
  if (all.step()) {
    f.quizzes = all.integer(0);
    f.secondsAllTime = practiceSeconds(all.real(1));
  }
  Statement week(db, "SELECT coalesce(sum(" + onScreen + "), 0) FROM quiz WHERE ended_at >= ?1");
  week.bind(1, std::int64_t{startOfWeek(clock_())});
  if (week.step()) f.secondsThisWeek = practiceSeconds(week.real(0));
  return f;
}

Figures SqliteJournal::readFigures(std::span<const std::string_view> charted) {
  // Under the commit lock: a quiz is either still waiting or in the book.
  const std::lock_guard commit(commitLock_);
  Database& db = reader_ ? *reader_ : *db_;
  std::vector<QueuedQuiz> queued;
  {
    const std::lock_guard queue(queueLock_);
    queued.assign(waiting_.begin(), waiting_.end());
  }
  Figures f;
  try {
    f = bookFigures(db, charted);
    const std::vector<HardFact> facts = hardFacts(db, bookVersion_ >= 3, bookFactsNeeded(queued));
    f.hardFacts = facts;
    if (f.hardFacts.size() > static_cast<std::size_t>(Figures::kHardFacts)) {
      f.hardFacts.resize(static_cast<std::size_t>(Figures::kHardFacts));
    }
    addQueued(f, queued, charted, startOfWeek(clock_()), facts,
              [&](std::string_view prompt) { return tallyOf(db, bookVersion_ >= 3, prompt); });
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
  std::vector<QueuedQuiz> queued;
  {
    const std::lock_guard queue(queueLock_);
    queued.assign(waiting_.begin(), waiting_.end());
  }
  try {
    sheet.facts = readFacts(reader_ ? *reader_ : *db_, operation, bounds, &sheet.unreadable);
  } catch (const SqlFailure& e) {
    warn("progress book " + file_.string() + ": cannot read its facts (" + e.what() + ")");
  }
  // The quizzes still waiting count as the book will count them once written.
  for (const QueuedQuiz& q : queued) applyFacts(sheet.facts, q.quiz, q.endedAt, operation, bounds);
  return sheet;
}

std::string SqliteJournal::pragma(std::string_view name) {
  return db_->text("PRAGMA " + std::string(name)).value_or("");
}

void SqliteJournal::forEachQuestion(const std::function<void(const QuestionRow&)>& visit) {
  // Only the start of a text is read: a file may hold megabytes in one.
  const std::string onScreen = bookVersion_ >= kOnScreenTimeVersion
                                   ? "coalesce(q.seconds_on_screen, q.seconds)"
                                   : "q.seconds";
  Statement s(*db_,
              "SELECT q.id, q.ended_at, q.level, substr(q.operation, 1, 16), a.position, "
              "substr(a.prompt, 1, 128), a.answer1, a.answer2, a.answer3, a.pressed, a.right, "
              "a.timed_out, a.seconds, " +
                  onScreen +
                  " FROM quiz q JOIN question a ON a.quiz_id = q.id ORDER BY q.id, a.position");
  QuestionRow row;
  while (s.step()) {
    row.quiz = s.integer(0);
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
