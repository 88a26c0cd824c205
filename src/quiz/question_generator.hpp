#pragma once
#include "platform/engine/random.hpp"
#include "platform/settings/settings_store.hpp"
#include "quiz/quiz_state.hpp"

namespace ms::quiz {

// Writes one new question of the level into its record: operands, the right
// answer, the three distractors, the prompt and the title (and, in random
// mode, the operation draw). The operation is the first of "btn+", "btn-",
// "btnx", "btn/", "btnAll" that reads 1; with none set, addition. Draws are
// made in a fixed order, so a scripted random source replays a question.
template <int Level>
void generateQuestion(QuizState& record, const settings::SettingsStore& store,
                      engine::RandomSource& random);

extern template void generateQuestion<1>(QuizState&, const settings::SettingsStore&,
                                         engine::RandomSource&);
extern template void generateQuestion<2>(QuizState&, const settings::SettingsStore&,
                                         engine::RandomSource&);
extern template void generateQuestion<3>(QuizState&, const settings::SettingsStore&,
                                         engine::RandomSource&);

}  // namespace ms::quiz
