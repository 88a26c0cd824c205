// How long the next practice round takes to choose from a book of 100,000
// questions: the book's facts of the operation read, then the round planned.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "practice/book_facts.hpp"
#include "practice/round_plan.hpp"
#include "practice/teaching_order.hpp"

namespace {

constexpr int kQuizzes = 10'000;  // ten questions each

// A year and more of quizzes: the times tables in practice and Hard quizzes of
// every operation, so the book holds thousands of facts outside the tables.
std::unique_ptr<ms::progress::SqliteJournal> bigBook(const std::filesystem::path& folder) {
  // Static so that the captureless lambda below can read it. Each quiz moves it on three hours, so
  // 10,000 quizzes span 1250 days.
  static std::time_t clock = 1'800'000'000;
  auto book = std::make_unique<ms::progress::SqliteJournal>(
      folder,
      [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
      },
      [] { return clock; });
  unsigned seed = 3;
  auto next = [&seed](unsigned below) {
    // A fixed seed gives the same book on every run. Unsigned overflow wraps by definition, and
    // the shift drops the low bits, which repeat quickly in a generator of this kind.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % below);
  };
  static constexpr const char* kSigns[] = {" + ", " - ", " * ", " / "};
  for (int n = 0; n < kQuizzes; ++n) {
    clock += 3 * 3600;
    ms::progress::QuizRow quiz;
    quiz.level = n % 2 == 0 ? 0 : 3;
    quiz.operation = "x";
    for (int i = 0; i < 10; ++i) {
      ms::progress::AnswerRow q;
      if (quiz.level == 0) {
        q.prompt = std::to_string(next(11)) + " * " + std::to_string(next(11)) + " = ";
      } else {
        const int a = next(99);
        // Never 0, so the division prompts below have a valid divisor.
        const int b = 1 + next(98);
        const int sign = next(4);
        // Minus and divide are built backwards from a, so the answer is whole and not negative: a
        // = 12 and b = 5 give 17 - 5 or 60 / 5.
        q.prompt = sign == 3   ? std::to_string(a * b) + " / " + std::to_string(b) + " = "
                   : sign == 1 ? std::to_string(a + b) + " - " + std::to_string(b) + " = "
                               : std::to_string(a) + kSigns[sign] + std::to_string(b) + " = ";
      }
      q.right = next(4) != 0;
      // About a quarter are wrong and half of those time out, which leaves pressed unset and the
      // time at 10 s; the others take 0.5 to 6.4 s.
      q.timedOut = !q.right && next(2) == 0;
      if (!q.timedOut) q.pressed = 1;
      q.seconds = q.timedOut ? 10.0f : 0.5f + static_cast<float>(next(60)) / 10.0f;
      quiz.questions.push_back(q);
    }
    book->record(quiz);
  }
  return book;
}

// Owns the journal and the temporary folder it lives in. The destructor lets go of the journal
// first, so that it is closed before its folder is removed.
struct Book {
  Book() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ms-practice-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern must be a writable string.
    folder = mkdtemp(pattern.data());
    book = bigBook(folder);
  }
  ~Book() {
    book.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::unique_ptr<ms::progress::SqliteJournal> book;
};

// Built on the first call and shared by both benchmarks, which call it before their timed loops,
// so filling the book is not measured.
Book& theBook() {
  static Book book;
  return book;
}

void NextRoundFromA100kQuestionBook(benchmark::State& state) {
  ms::progress::SqliteJournal& book = *theBook().book;
  const char operation = static_cast<char>(state.range(0));
  for (auto _ : state) {
    const auto operations = ms::practice::operationsOf(operation);
    const auto plan =
        ms::practice::planRound(ms::practice::teachingFacts(book, operations), operations);
    benchmark::DoNotOptimize(plan.questions.data());
  }
  // Counted after the loop, so these reads do not add to the time.
  state.counters["facts"] = static_cast<double>(book.facts(operation).facts.size());
  state.counters["read"] = static_cast<double>(
      ms::practice::teachingFacts(book, ms::practice::operationsOf(operation)).facts.size());
}
BENCHMARK(NextRoundFromA100kQuestionBook)->Arg('x')->Arg(0)->Unit(benchmark::kMillisecond);

// The plan alone, from facts already read: what the book's reads cost is the rest.
void PlanFromFactsRead(benchmark::State& state) {
  const char operation = static_cast<char>(state.range(0));
  const auto operations = ms::practice::operationsOf(operation);
  const auto sheet = ms::practice::teachingFacts(*theBook().book, operations);
  for (auto _ : state) {
    const auto plan = ms::practice::planRound(sheet, operations);
    benchmark::DoNotOptimize(plan.questions.data());
  }
}
BENCHMARK(PlanFromFactsRead)->Arg('x')->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
