#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/engine/random.hpp"
#include "platform/settings/settings_store.hpp"
#include "quiz/level_rules.hpp"
#include "quiz/quiz_state.hpp"

// Where a quiz takes its questions from. The quiz controller asks its source
// for the next question whenever one opens; the level generator is the
// source of every level scene, and any other source (a practice deck, say)
// can stand in for it without the controller knowing.
namespace ms::quiz {

inline constexpr int kAnswersPerRound = 10;

// The menu's operation choice: one of the four operations (same order as
// Operation) or the mix.
enum class OperationChoice { Addition, Subtraction, Multiplication, Division, Random };
static_assert(static_cast<int>(OperationChoice::Addition) ==
                  static_cast<int>(Operation::Addition) &&
              static_cast<int>(OperationChoice::Division) == static_cast<int>(Operation::Division));

// The first of "btn+", "btn-", "btnx", "btn/", "btnAll" that reads 1; with
// none set (a store edited by hand), addition rather than a frozen quiz.
OperationChoice chosenOperation(const settings::SettingsStore& store);

// What a source may know when the next question opens: the level being
// played, the stored choices and the game's random draws.
struct QuestionContext {
  const LevelRules& level;
  const settings::SettingsStore& store;
  engine::RandomSource& random;

  OperationChoice operation() const { return chosenOperation(store); }
};

// One question as a value. The prompt the child reads is made from it.
struct Question {
  int first = 0;
  int second = 0;
  Operation operation = Operation::Addition;
  int answer = 0;
  std::array<int, 3> faces{};     // what slots "1" to "3" show when they do not hold the answer
  std::string title;              // English, translated where it is shown
  std::optional<int> randomDraw;  // the mix's draw of its case, kept in the record's `oper`
  bool exchanged = false;         // a subtraction put its larger operand first

  std::string prompt() const;  // "7 + 8 = "
};

class QuestionSource {
 public:
  QuestionSource() = default;
  QuestionSource(const QuestionSource&) = delete;
  QuestionSource& operator=(const QuestionSource&) = delete;
  virtual ~QuestionSource() = default;

  virtual Question next(const QuestionContext& context) = 0;
  // The open question was answered (or timed out), right or not.
  virtual void answered(bool right) { static_cast<void>(right); }
  // True once the round is over: by default after ten answers.
  virtual bool roundOver(const QuizState& record) const;
};

// The question into a level's record, where the slots, the prompt and the
// progress book read it; the quiz's progress in the record is left alone.
void writeQuestion(const Question& question, QuizState& record);

}  // namespace ms::quiz
