// Does practice teach faster than the quiz? Measured on a model child (see
// model_child.hpp), never on children: 20 seeds, daily sessions of practice
// rounds or of Easy quizzes, questions counted until 90 % of a table is
// fluent by the game's own judgement (right within 3 s in 2 of the last 3).
//
//   ms-bench-learning OUT_DIR   writes OUT_DIR/learning-<table>.dat (seed 1's
//                               curves) and prints the table of all seeds
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model_child.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/random.hpp"
#include "platform/progress/journal.hpp"
#include "platform/settings/memory_store.hpp"
#include "practice/practice_round.hpp"
#include "practice/teaching_order.hpp"
#include "quiz/question_generator.hpp"

namespace {

using ms::progress::Fact;
using ms::progress::FactRecord;

constexpr int kDays = 730;  // two years of one session a day
constexpr int kSeeds = 20;
constexpr double kGoal = 0.9;
constexpr double kSecondsBetween = 6;  // from one question to the next
constexpr float kQuizSeconds = 10;

enum class Way { Practice, Quiz };

// How one seed went under one way of choosing questions. bestFluent keeps the highest count
// because fluency can fall again, and questionsToGoal stays empty when the goal was not met within
// kDays.
struct Run {
  std::vector<std::pair<int, int>> curve;  // questions asked, facts fluent (after each session)
  std::optional<int> questionsToGoal;
  int bestFluent = 0;
};

// Local midnight on 4 January 2027. A fixed date keeps runs alike, and tm_isdst of -1 lets mktime
// work out whether summer time applies.
std::time_t startOfFirstDay() {
  std::tm t{};
  t.tm_year = 2027 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 4;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// One child and its book for one run, so practice and quiz do not share memory. table_ is used as
// a set: only its keys matter, and they decide which facts count towards the goal.
class Session {
 public:
  Session(char operation, std::uint64_t seed) : operation_(operation), child_(seed) {
    for (const Fact& f : ms::practice::teachingOrder(operation)) table_.insert({f, 0});
  }

  // One question answered at `when`, into the child's book.
  bool ask(const Fact& fact, std::time_t when) {
    // Days since start_ as a fraction, the unit of the model's half-lives: the first session, at
    // 17 h, falls on day 17 / 24, about 0.71.
    const double day = static_cast<double>(when - start_) / 86400.0;
    const ms::learning::ModelAnswer a = child_.answer(fact, day);
    ms::progress::AnswerRow q;
    q.right = a.right;
    q.timedOut = a.seconds > kQuizSeconds;
    q.seconds = std::min(a.seconds, kQuizSeconds);
    // A miss presses the answer plus one, which is sure to be wrong; a time-out leaves pressed
    // unset. With the model's default parameters no answer takes more than 9 s, so the 10 s limit
    // is not reached.
    if (!q.timedOut) q.pressed = a.right ? fact.answer() : fact.answer() + 1;
    auto it = book_.try_emplace(fact, FactRecord{.fact = fact}).first;
    it->second.apply(q, when);
    ++asked_;
    return a.right;
  }

  int fluentInTable() const {
    int n = 0;
    // Facts in the book but outside the table must not count, or the goal could be met without
    // learning the table.
    for (const auto& [fact, record] : book_) n += table_.contains(fact) && record.fluent() ? 1 : 0;
    return n;
  }
  ms::progress::FactSheet sheet(std::time_t now) const {
    ms::progress::FactSheet s{.now = now};
    for (const auto& [fact, record] : book_) s.facts.push_back(record);
    return s;
  }
  int asked() const { return asked_; }
  std::size_t tableSize() const { return table_.size(); }
  char operation() const { return operation_; }
  std::time_t start() const { return start_; }

 private:
  char operation_;
  ms::learning::ModelChild child_;
  std::map<Fact, int> table_;
  std::map<Fact, FactRecord> book_;
  std::time_t start_ = startOfFirstDay();
  int asked_ = 0;
};

// The round is planned once, from the book as it stands before the day's first question. Each
// result goes back to the round, which then gives the next fact, until current() is empty.
void practiseOneDay(Session& s, std::time_t when) {
  const char op[] = {s.operation()};
  ms::practice::PracticeRound round(ms::practice::planRound(s.sheet(when), op));
  while (auto fact = round.current()) {
    round.answered(s.ask(*fact, when));
    when += static_cast<std::time_t>(kSecondsBetween);
  }
}

void quizOneDay(Session& s, std::time_t when, ms::settings::MemoryStore& store,
                ms::engine::RandomSource& random) {
  ms::QuizState q;
  for (int i = 0; i < 10; ++i) {
    ms::quiz::generateQuestion(ms::quiz::kEasy, q, store, random);
    // A prompt that factOf cannot read as a fact is neither asked nor counted, yet its six seconds
    // still pass.
    if (const auto fact = ms::progress::factOf(q.vypis.value_or(""))) s.ask(*fact, when);
    when += static_cast<std::time_t>(kSecondsBetween);
  }
}

Run run(Way way, char operation, std::uint64_t seed) {
  Session s(operation, seed);
  ms::settings::MemoryStore store;
  store.write(ms::keys::kEasy, 1);
  store.write(operation == 'x' ? ms::keys::kTimes : ms::keys::kPlus, 1);
  ms::engine::SeededRandom random(seed);
  Run r;
  // Rounded up so that the goal is at least 90 %: a table of 121 facts would need 109, since 0.9 *
  // 121 is 108.9.
  const int goal = static_cast<int>(std::ceil(kGoal * static_cast<double>(s.tableSize())));
  for (int day = 0; day < kDays && !r.questionsToGoal; ++day) {
    const std::time_t session = s.start() + day * 86400 + 17 * 3600;
    if (way == Way::Practice) {
      practiseOneDay(s, session);
    } else {
      quizOneDay(s, session, store, random);
    }
    const int fluent = s.fluentInTable();
    r.curve.emplace_back(s.asked(), fluent);
    r.bestFluent = std::max(r.bestFluent, fluent);
    if (fluent >= goal) r.questionsToGoal = s.asked();
  }
  return r;
}

void writeCurves(const std::filesystem::path& file, const Run& practice, const Run& quiz) {
  std::ofstream out(file);
  out << "# questions fluent (practice), then a blank line, questions fluent (quiz)\n";
  for (const auto& [questions, fluent] : practice.curve) out << questions << ' ' << fluent << '\n';
  out << "\n\n";
  for (const auto& [questions, fluent] : quiz.curve) out << questions << ' ' << fluent << '\n';
}

std::string cell(const Run& r, std::size_t table) {
  if (r.questionsToGoal) return std::to_string(*r.questionsToGoal);
  // Integer division drops the fraction: a best of 100 facts in a table of 121 shows as 82 %.
  return "not in " + std::to_string(kDays) + " days (best " +
         std::to_string(100 * r.bestFluent / static_cast<int>(table)) + " %)";
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : ".";
  std::filesystem::create_directories(out);
  struct Table {
    char operation;
    const char* name;
  };
  for (const Table t : {Table{'x', "x tables 0..10"}, Table{'+', "+ within 20"}}) {
    const std::size_t size = ms::practice::teachingOrder(t.operation).size();
    std::printf("\n%s (%zu facts): questions until 90 %% fluent\n\n", t.name, size);
    std::printf("| seed | practice | quiz (Easy) | quiz / practice |\n|---|---|---|---|\n");
    int met = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      // Both ways get the same seed, so the two children of a row start from the same random
      // stream and differ only in what they are asked.
      const Run practice = run(Way::Practice, t.operation, static_cast<std::uint64_t>(seed));
      const Run quiz = run(Way::Quiz, t.operation, static_cast<std::uint64_t>(seed));
      std::string ratio = "-";
      if (practice.questionsToGoal && quiz.questionsToGoal) {
        ratio = std::to_string(static_cast<double>(*quiz.questionsToGoal) /
                               static_cast<double>(*practice.questionsToGoal));
        // to_string writes six decimals; this keeps two by cutting, not rounding, so 2.345678
        // becomes 2.34.
        ratio.resize(ratio.find('.') + 3);
      } else if (practice.questionsToGoal) {
        // Only a lower bound, in whole numbers: with 7300 quiz questions in the run and 500 for
        // practice it prints > 14.
        ratio = "> " + std::to_string(kDays * 10 / *practice.questionsToGoal);
      }
      // A quiz that never got there needed more than every question of the run.
      const int quizNeeds = quiz.questionsToGoal.value_or(kDays * 10 + 1);
      // Practice may take at most half: against a quiz that never got there, counted as 7301, up
      // to 3650 questions pass.
      const bool halved = practice.questionsToGoal && 2 * *practice.questionsToGoal <= quizNeeds;
      met += halved ? 1 : 0;
      std::printf("| %d | %s | %s | %s |\n", seed, cell(practice, size).c_str(),
                  cell(quiz, size).c_str(), ratio.c_str());
      if (seed == 1) {
        writeCurves(
            out / (std::string("learning-") + (t.operation == 'x' ? "times" : "plus") + ".dat"),
            practice, quiz);
      }
    }
    std::printf("\nPractice within half the quiz's questions: %d of %d seeds\n", met, kSeeds);
  }
  return 0;
}
