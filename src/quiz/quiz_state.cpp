#include "quiz/quiz_state.hpp"

#include <array>

namespace ms {
namespace {

// One record per level for the whole process; made on first use, so it holds
// its initial values before any scene is loaded.
std::array<QuizState, kPracticeLevel>& records() {
  static std::array<QuizState, kPracticeLevel> all;
  return all;
}

}  // namespace

QuizState* quizRecord(int level) {
  if (level < 1 || level > 3) return nullptr;
  return &records()[static_cast<std::size_t>(level - 1)];
}

QuizState* roundRecord(int level) {
  if (level == kPracticeLevel) return &records()[kPracticeLevel - 1];
  return quizRecord(level);
}

void resetAllQuizRecords() {
  records().fill(QuizState{});
}

}  // namespace ms
