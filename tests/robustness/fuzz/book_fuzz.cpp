// libFuzzer target for the progress book's open-and-read path (.ci/fuzz.sh
// builds it with clang, ASan and UBSan): any bytes as the book, and part of
// them as a write-ahead log beside it, are opened with the game's defensive
// connection, judged, migrated or moved aside, read for the progress screen
// and the export, and recorded into; nothing crashes, nothing escapes the
// journal, and what comes out is held to what the game itself writes.
//
// MS_BOOK_FUZZ_SEEDS=DIR writes seed books into DIR first (the game's own
// book at each version, with and without quizzes).
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/progress/sqlite/schema.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"

namespace {

namespace fs = std::filesystem;
using ms::progress::SqliteJournal;

[[noreturn]] void problem(const std::string& what) {
  std::fprintf(stderr, "progress book: %s\n", what.c_str());
  std::abort();
}

fs::path scratchFolder() {
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  return base / ("ms-book-fuzz-" + std::to_string(::getpid()));
}

void writeFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

ms::progress::QuizRow oneQuiz() {
  ms::progress::QuizRow quiz;
  quiz.level = 2;
  quiz.operation = "x";
  quiz.right = 1;
  quiz.wrong = 0;
  ms::progress::AnswerRow q;
  q.prompt = "7 * 8 = ";
  q.shown = {56, 57, 58};
  q.pressed = 56;
  q.right = true;
  q.seconds = 3.0f;
  quiz.questions.push_back(q);
  return quiz;
}

bool printable(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

void checkFigures(const ms::progress::Figures& f) {
  if (f.quizzes < 0) problem("a negative count of quizzes");
  if (!(f.secondsAllTime >= 0) || !std::isfinite(f.secondsAllTime)) problem("practice time");
  if (f.hardFacts.size() > static_cast<std::size_t>(ms::progress::Figures::kHardFacts)) {
    problem("more hard facts than the screen holds");
  }
  for (const auto& rights : f.lastRights) {
    if (rights.size() > static_cast<std::size_t>(ms::progress::Figures::kChartQuizzes)) {
      problem("a chart row too long");
    }
    for (const int right : rights) {
      if (right < 0 || right > 10) problem("a chart value out of ten");
    }
  }
  for (const auto& fact : f.hardFacts) {
    // Each byte of a prompt may be shown as a four-character escape.
    if (fact.fact.size() > 4 * SqliteJournal::kMaxPromptBytes || !printable(fact.fact)) {
      problem("a fact longer than any prompt, or unprintable");
    }
  }
}

void readEverything(SqliteJournal& book) {
  static constexpr std::array<std::string_view, 5> kCharted{"+", "-", "x", "/", "mix"};
  checkFigures(book.figures(kCharted));
  try {
    book.forEachQuestion([](const ms::progress::QuestionRow& row) {
      if (row.question.prompt.size() > 4 * SqliteJournal::kMaxPromptBytes ||
          !printable(row.question.prompt) || !printable(row.operation)) {
        problem("an exported text unbounded or unprintable");
      }
    });
  } catch (const ms::progress::SqlFailure&) {
    // The export reports a book it cannot read; that is its answer.
  }
}

void writeSeeds(const fs::path& folder) {
  fs::create_directories(folder);
  for (int version = 1; version <= ms::progress::kSchemaVersion; ++version) {
    for (const bool withQuizzes : {false, true}) {
      const fs::path work = scratchFolder() / "seed";
      fs::remove_all(work);
      fs::create_directories(work);
      {
        ms::progress::Database db((work / SqliteJournal::kFileName).string());
        ms::progress::createVersion(db, version);
      }
      if (withQuizzes && version == ms::progress::kSchemaVersion) {
        SqliteJournal book(work, {}, {}, ms::progress::LogMode::Rollback);
        for (int i = 0; i < 3; ++i) book.record(oneQuiz());
      }
      fs::copy_file(work / SqliteJournal::kFileName,
                    folder / ("book-v" + std::to_string(version) + (withQuizzes ? "-quizzes" : "")),
                    fs::copy_options::overwrite_existing);
    }
  }
  fs::remove_all(scratchFolder());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* seeds = std::getenv("MS_BOOK_FUZZ_SEEDS")) writeSeeds(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = scratchFolder();
  fs::remove_all(folder);
  fs::create_directories(folder);
  // An input whose first byte is odd carries a log: its last quarter.
  const bool withLog = size > 8 && (data[0] & 1) != 0;
  const std::size_t bookSize = withLog ? size - size / 4 : size;
  writeFile(folder / SqliteJournal::kFileName, data, bookSize);
  if (withLog) writeFile(folder / "progress.sqlite3-wal", data + bookSize, size - bookSize);
  {
    SqliteJournal book(folder, {});
    readEverything(book);
    book.record(oneQuiz());
    readEverything(book);
  }
  fs::remove_all(folder);
  return 0;
}
