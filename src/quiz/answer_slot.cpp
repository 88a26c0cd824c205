/*
 * Shows one number on an answer slot, chosen by the layout index in the level's record, and turns
 * a press into two fields of that same record. Nothing is judged here: the quiz controller later
 * picks up the "y" and compares slots.
 */
#include "quiz/answer_slot.hpp"

#include <stdexcept>
#include <string>

#include "platform/engine/game_object.hpp"

namespace ms {

AnswerSlot::AnswerSlot(const quiz::LevelRules& level, int slot, bool reveal)
    : level_(level), slot_(slot), reveal_(reveal) {
  // Has to come before the subtraction below, which would wrap around for slot 0.
  if (slot < 1 || slot > 3) throw std::invalid_argument("answer slots are 1, 2 and 3");
  marks_ = level.layouts.marks[static_cast<std::size_t>(slot - 1)];
}

QuizState& AnswerSlot::record() {
  return *roundRecord(engine(), level_.level);
}

int AnswerSlot::distractor(const QuizState& q) const {
  return slot_ == 1 ? q.instance : slot_ == 2 ? q.instance2 : q.instance3;
}

void AnswerSlot::show() {
  const QuizState& q = record();
  // Negative: no layout drawn yet, so the slot keeps what it shows.
  if (q.randomInstance < 0 || q.randomInstance >= static_cast<int>(marks_.size())) return;
  const bool right = marks_[static_cast<std::size_t>(q.randomInstance)] == 'R';
  if (ui::Text* text = gameObject().text()) {
    text->set(std::to_string(right ? q.outcome : distractor(q)));
  }
}

void AnswerSlot::onPress() {
  if (reveal_) return;
  QuizState& q = record();
  // The controller matches this name against "1", "2" and "3"; a press under another name counts
  // as wrong.
  q.selectedAnswer = gameObject().name();
  q.selectedChoice = "y";
}

}  // namespace ms
