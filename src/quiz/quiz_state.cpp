#include "quiz/quiz_state.hpp"

#include <array>

namespace ms {
namespace {

// One record per level, made with the game's first use of any, so each
// holds its initial values before a quiz scene is loaded.
struct QuizRecords {
  std::array<QuizState, kPracticeLevel> levels;  // and practice's
};

}  // namespace

QuizState* quizRecord(engine::Engine& game, int level) {
  if (level < 1 || level > 3) return nullptr;
  return &game.context().get<QuizRecords>().levels[static_cast<std::size_t>(level - 1)];
}

QuizState* roundRecord(engine::Engine& game, int level) {
  if (level != kPracticeLevel) return quizRecord(game, level);
  return &game.context().get<QuizRecords>().levels[kPracticeLevel - 1];
}

}  // namespace ms
