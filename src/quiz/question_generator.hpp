#pragma once
#include "platform/engine/random.hpp"
#include "platform/settings/settings_store.hpp"
#include "quiz/level_rules.hpp"
#include "quiz/question_source.hpp"
#include "quiz/quiz_state.hpp"

namespace ms::quiz {

// The level generator: a new question of the context's level for the stored
// operation choice (see chosenOperation): operands, the right answer and the
// three distractors, the title and, in random mode, the operation draw. Draws
// are made in a fixed order, so a scripted random source replays a question.
class LevelQuestionSource final : public QuestionSource {
 public:
  Question next(const QuestionContext& context) override;
};

// One question of the level from the generator, written into the record.
void generateQuestion(const LevelRules& level, QuizState& record,
                      const settings::SettingsStore& store, engine::RandomSource& random);

}  // namespace ms::quiz
