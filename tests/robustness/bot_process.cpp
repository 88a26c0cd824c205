/*
 * Starts the game as a child process for the robustness tests and afterwards examines the progress
 * book it left on disk.
 */
#include "robustness/bot_process.hpp"

#include "platform/progress/sqlite/sqlite_db.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace ms::test {

testsupport::ChildProcess start(const std::vector<std::string>& args,
                                const std::filesystem::path& log,
                                const std::vector<std::string>& wrapper) {
  testsupport::ChildLaunch launch;
  // The wrapper goes first, so it receives the game and its arguments as its own: nohup, binary,
  // arguments.
  launch.command = wrapper;
  launch.command.emplace_back(MS_GAME_BINARY);
  launch.command.insert(launch.command.end(), args.begin(), args.end());
  launch.output = launch.errors = log;
  launch.append = true;
  return testsupport::ChildProcess(launch);
}

std::vector<std::string> botArgs(const testsupport::TempFolder& dir, int quizzes, int seed) {
  return {"--headless",         "--autoplay", std::to_string(quizzes), "--seed",
          std::to_string(seed), "--data-dir", dir.path().string()};
}

BookCheck check(const testsupport::TempFolder& dir) {
  const auto file = dir.path() / progress::SqliteJournal::kFileName;
  BookCheck c;
  if (!std::filesystem::exists(file)) return {"ok"};
  progress::Database db(file.string());
  // Waits up to 5000 ms for a lock instead of failing at once.
  sqlite3_busy_timeout(db.handle(), 5000);  // a game may be writing (the warm-up)
  c.integrity = db.text("PRAGMA integrity_check").value_or("?");
  // Without the table the counts stay 0.
  if (db.integer("SELECT count(*) FROM sqlite_schema WHERE name = 'quiz'") != 1) return c;
  // -1 stands for a query without a result, distinct from a true 0.
  c.quizzes = db.integer("SELECT count(*) FROM quiz").value_or(-1);
  // Checks both the stored question rows and the quiz's own totals.
  c.partial = db.integer(
                    "SELECT count(*) FROM quiz q WHERE (SELECT count(*) FROM question a "
                    "WHERE a.quiz_id = q.id) != 10 OR right_answers + wrong_answers != 10")
                  .value_or(-1);
  c.orphans = db.integer("SELECT count(*) FROM question WHERE quiz_id NOT IN (SELECT id FROM quiz)")
                  .value_or(-1);
  return c;
}

}  // namespace ms::test
