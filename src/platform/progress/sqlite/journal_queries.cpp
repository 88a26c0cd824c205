// The reads behind the progress screen, the summary and the export.
#include <cstddef>

#include "platform/progress/sqlite/fact_table.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace ms::progress {
namespace {

std::vector<int> lastRights(Database& db, std::string_view operation) {
  Statement s(db,
              "SELECT right_answers FROM (SELECT id, right_answers FROM quiz "
              "WHERE operation = ?1 ORDER BY id DESC LIMIT ?2) ORDER BY id");
  s.bind(1, operation).bind(2, std::int64_t{Figures::kChartQuizzes});
  std::vector<int> rights;
  while (s.step()) rights.push_back(static_cast<int>(s.integer(0)));
  return rights;
}

std::vector<HardFact> hardFacts(Database& db) {
  // Most missed first; of two missed as often, the one asked fewer times
  // (the larger share) first; then by the fact itself, so the list is stable.
  Statement s(db,
              "SELECT prompt, missed, asked FROM fact_tally WHERE missed > 0 "
              "ORDER BY missed DESC, asked, prompt LIMIT ?1");
  s.bind(1, std::int64_t{Figures::kHardFacts});
  std::vector<HardFact> facts;
  while (s.step()) {
    facts.push_back({s.text(0), static_cast<int>(s.integer(1)), static_cast<int>(s.integer(2))});
  }
  return facts;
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

Figures SqliteJournal::figures() {
  Figures f;
  try {
    for (std::size_t i = 0; i < kOperations.size(); ++i) {
      f.lastRights[i] = lastRights(*db_, kOperations[i]);
    }
    Statement all(*db_, "SELECT count(*), coalesce(sum(seconds), 0) FROM quiz");
    if (all.step()) {
      f.quizzes = static_cast<long>(all.integer(0));
      f.secondsAllTime = all.real(1);
    }
    Statement week(*db_, "SELECT coalesce(sum(seconds), 0) FROM quiz WHERE ended_at >= ?1");
    week.bind(1, std::int64_t{startOfWeek(clock_())});
    if (week.step()) f.secondsThisWeek = week.real(0);
    f.hardFacts = hardFacts(*db_);
  } catch (const SqlFailure& e) {
    warn("progress book " + file_.string() + ": cannot read it (" + e.what() + ")");
  }
  return f;
}

FactSheet SqliteJournal::facts(char operation, FactBounds bounds) {
  FactSheet sheet;
  sheet.now = clock_();
  try {
    sheet.facts = readFacts(*db_, operation, bounds, &sheet.unreadable);
  } catch (const SqlFailure& e) {
    warn("progress book " + file_.string() + ": cannot read its facts (" + e.what() + ")");
  }
  return sheet;
}

std::string SqliteJournal::pragma(std::string_view name) {
  return db_->text("PRAGMA " + std::string(name)).value_or("");
}

void SqliteJournal::forEachQuestion(const std::function<void(const QuestionRow&)>& visit) {
  Statement s(*db_,
              "SELECT q.id, q.ended_at, q.level, q.operation, a.position, a.prompt, a.answer1, "
              "a.answer2, a.answer3, a.pressed, a.right, a.timed_out, a.seconds "
              "FROM quiz q JOIN question a ON a.quiz_id = q.id ORDER BY q.id, a.position");
  QuestionRow row;
  while (s.step()) {
    row.quiz = s.integer(0);
    row.endedAt = static_cast<std::time_t>(s.integer(1));
    row.level = static_cast<int>(s.integer(2));
    row.operation = s.text(3);
    row.position = static_cast<int>(s.integer(4));
    AnsweredQuestion& q = row.question;
    q.prompt = s.text(5);
    for (int slot = 0; slot < 3; ++slot) {
      q.shown[static_cast<std::size_t>(slot)] = static_cast<int>(s.integer(6 + slot));
    }
    q.pressed = s.isNull(9) ? std::nullopt : std::optional<int>(static_cast<int>(s.integer(9)));
    q.right = s.integer(10) != 0;
    q.timedOut = s.integer(11) != 0;
    q.seconds = static_cast<float>(s.real(12));
    visit(row);
  }
}

}  // namespace ms::progress
