// The progress book's costs, each over many samples in steady state (a book
// that already holds thousands of quizzes), printed as a Markdown table:
//   recording one quiz (one transaction, fsync'ed)  p50, p99
//   the game frame the recording lands in (the score screen opening)
//   the book's size per 1000 quizzes
//   the progress screen's first frame with 10,000 quizzes in the book
//   the same recording and frame with the book written on its own thread, and
//   the recording while another program holds the book
// The frames are the engine and game's share (headless, no drawing); what
// drawing a frame costs is measured by ms-bench-probe.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "names/build_list.hpp"
#include "platform/headless/harness.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/finished_quiz.hpp"
#include "quiz/quiz_controller.hpp"
#include "quiz/quiz_state.hpp"
#include "scenes/game_scenes.hpp"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return -1;  // shown as a negative figure: nothing was measured
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// One row of the table: the samples' p50, p99 and max.
void printRow(const char* label, const std::vector<double>& v, int decimals = 2) {
  std::printf("| %s | %.*f ms | %.*f ms | %.*f ms | %zu |\n", label, decimals, percentile(v, 0.5),
              decimals, percentile(v, 0.99), decimals, percentile(v, 1.0), v.size());
}

// A quiz like a child's: ten questions from a few hundred facts, some missed.
ms::progress::QuizRow sampleQuiz(std::mt19937& rng) {
  static constexpr const char* kOps[] = {"+", "-", "x", "/", "mix"};
  ms::progress::QuizRow q;
  q.level = static_cast<int>(rng() % 3) + 1;
  q.operation = kOps[rng() % 5];
  for (int i = 0; i < 10; ++i) {
    ms::progress::AnswerRow a;
    a.prompt = std::to_string(rng() % 20) + " * " + std::to_string(rng() % 20) + " = ";
    a.shown = {static_cast<int>(rng() % 400), static_cast<int>(rng() % 400),
               static_cast<int>(rng() % 400)};
    a.right = rng() % 4 != 0;
    a.timedOut = !a.right && rng() % 2 == 0;
    if (!a.timedOut) a.pressed = a.shown[rng() % 3];
    a.seconds = static_cast<float>(rng() % 1000) / 100.0f;
    q.right += a.right ? 1 : 0;
    q.questions.push_back(a);
  }
  q.wrong = 10 - q.right;
  return q;
}

void fill(ms::progress::Journal& book, int quizzes, std::mt19937& rng) {
  for (int i = 0; i < quizzes; ++i) book.record(sampleQuiz(rng));
}

bool runUntil(ms::headless::Harness& h, int scene) {
  for (int i = 0; i < 60 * 30; ++i) {
    h.step();
    if (h.engine().activeSceneIndex() == scene && !h.engine().loadPending()) return true;
  }
  return false;
}

// The frames in which the score screen opens (and the quiz is written to the
// book), over `quizzes` quizzes of the real game.
std::vector<double> scoreFrames(ms::progress::Journal& book, int quizzes) {
  ms::settings::MemoryStore store;
  ms::engine::SeededRandom random(5);
  ms::headless::Harness h(ms::gameScenes(), store, random, &book);
  std::vector<double> frames;
  if (!runUntil(h, ms::build::kMainMenu)) return frames;
  for (int n = 0; n < quizzes; ++n) {
    h.run(0.1);
    h.tap("play1_plus");
    if (!runUntil(h, ms::build::kPlay1)) return frames;
    for (int i = 0; i < 10; ++i) {
      h.step();
      const auto& q = *ms::quizRecord(h.engine(), 1);
      h.tap(std::string(ms::GameController::correctInstances[static_cast<std::size_t>(
          std::max(q.randomInstance, 0))]));
      if (i < 9) h.run(1.05);
    }
    // The tenth pause ends and the score screen opens: each frame timed.
    for (int frame = 0; frame < 600 && h.engine().activeSceneIndex() != ms::build::kScore;
         ++frame) {
      const auto start = Clock::now();
      h.step();
      if (h.engine().activeSceneIndex() == ms::build::kScore) frames.push_back(msSince(start));
    }
    h.tap("back");
    if (!runUntil(h, ms::build::kMainMenu)) return frames;
  }
  return frames;
}

// The frame in which the progress screen opens and reads the book.
std::vector<double> progressFrames(ms::progress::Journal& book, int samples) {
  ms::settings::MemoryStore store;
  ms::engine::SeededRandom random(5);
  ms::headless::Harness h(ms::gameScenes(), store, random, &book);
  std::vector<double> frames;
  if (!runUntil(h, ms::build::kMainMenu)) return frames;
  for (int n = 0; n < samples; ++n) {
    if (!h.engine().loadScene(ms::build::kProgressName)) return frames;
    const auto start = Clock::now();
    h.step();
    frames.push_back(msSince(start));
    h.tap("back");
    if (!runUntil(h, ms::build::kMainMenu)) return frames;
  }
  return frames;
}

void waitUntilWritten(ms::progress::SqliteJournal& book) {
  while (book.waiting() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// The game's side of a recording when the book has a writer thread: the
// call alone, each quiz written before the next (a quiz ends every minute
// or so), then while another program holds the book (the quizzes wait).
void threadedRows(const fs::path& dir, std::mt19937& rng) {
  ms::progress::SqliteJournal book(dir, {});
  book.writeOnOwnThread();
  std::vector<double> records;
  for (int i = 0; i < 1000; ++i) {
    const auto q = sampleQuiz(rng);
    const auto start = Clock::now();
    book.record(q);
    records.push_back(msSince(start));
    waitUntilWritten(book);
  }
  printRow("record one quiz, the book on its writer thread (book of 11,000)", records, 3);
  const auto score = scoreFrames(book, 60);
  printRow("frame the score screen opens in, the book on its writer thread", score);
  waitUntilWritten(book);
  ms::progress::Database other((dir / "progress.sqlite3").string());
  sqlite3_busy_timeout(other.handle(), 5000);  // the writer may be finishing a quiz
  other.exec("BEGIN IMMEDIATE");
  std::vector<double> held;
  for (int i = 0; i < 100; ++i) {
    const auto q = sampleQuiz(rng);
    const auto start = Clock::now();
    book.record(q);
    held.push_back(msSince(start));
  }
  other.exec("COMMIT");
  printRow("record one quiz while another program holds the book (writer thread)", held, 3);
  waitUntilWritten(book);
}

std::uintmax_t bookBytes(const fs::path& dir) {
  std::uintmax_t total = 0;
  for (const char* name : {"progress.sqlite3", "progress.sqlite3-wal"}) {
    std::error_code ec;
    const auto size = fs::file_size(dir / name, ec);
    if (!ec) total += size;
  }
  return total;
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  const fs::path dir = fs::temp_directory_path() / ("ms-bench-book-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::mt19937 rng(2026);
  std::printf("| Progress book | p50 | p99 | max | samples |\n|---|---|---|---|---|\n");
  {
    ms::progress::SqliteJournal book(dir, [](std::string_view w) {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(w.size()), w.data());
    });
    fill(book, 1000, rng);
    const auto at1000 = bookBytes(dir);
    fill(book, 9000, rng);
    const auto at10000 = bookBytes(dir);
    std::vector<double> records;
    for (int i = 0; i < 1000; ++i) {
      const auto q = sampleQuiz(rng);
      const auto start = Clock::now();
      book.record(q);
      records.push_back(msSince(start));
    }
    printRow("record one quiz (book of 10,000)", records);
    const auto score = scoreFrames(book, 60);
    printRow("frame the score screen opens in (records the quiz)", score);
    std::vector<double> figures;
    for (int i = 0; i < 50; ++i) {
      const auto start = Clock::now();
      [[maybe_unused]] const auto f = book.figures(ms::quiz::kOperations);
      figures.push_back(msSince(start));
    }
    printRow("read the figures (book of 11,000)", figures);
    const auto progress = progressFrames(book, 30);
    printRow("progress screen's first frame (book of 11,000)", progress);
    threadedRows(dir, rng);
    std::printf("\nBook size: %.0f KiB per 1000 quizzes (%.1f MiB at 10,000 quizzes)\n",
                static_cast<double>(at10000 - at1000) / 9.0 / 1024.0,
                static_cast<double>(at10000) / 1024.0 / 1024.0);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
