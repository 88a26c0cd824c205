#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "quiz/answer_layouts.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {

// One answer position of a level's quiz: every frame it shows the right
// answer or its own distractor, as the layout index says. The clickable
// variant leaves a press for the controller to judge; the reveal copy stands
// in for it during the feedback pause and takes no presses.
template <int Level, int Slot, bool Reveal>
class AnswerSlot final : public engine::Component {
  static_assert(Slot >= 1 && Slot <= 3, "answer slots are \"1\", \"2\" and \"3\"");

 public:
  static constexpr std::string_view kMarks =
      quiz::AnswerLayouts<Level>::marks[static_cast<std::size_t>(Slot - 1)];

 private:
  static QuizState& record() { return *quizRecord(Level); }

  static int distractor(const QuizState& q) {
    if constexpr (Slot == 1) return q.instance;
    if constexpr (Slot == 2) return q.instance2;
    if constexpr (Slot == 3) return q.instance3;
  }

  void onFrame() override { show(); }
  // Shown again (a reveal copy when the pause begins): bring the text up to
  // date at once, so the face never flashes its old number for a frame.
  void onEnable() override { show(); }

  void show() {
    const QuizState& q = record();
    // Negative: no layout drawn yet, so the slot keeps what it shows.
    if (q.randomInstance < 0 || q.randomInstance >= static_cast<int>(kMarks.size())) return;
    const bool right = kMarks[static_cast<std::size_t>(q.randomInstance)] == 'R';
    if (ui::Text* text = gameObject().text()) {
      text->set(std::to_string(right ? q.outcome : distractor(q)));
    }
  }

  void onPress() override {
    if constexpr (!Reveal) {
      QuizState& q = record();
      q.selectedAnswer = gameObject().name();
      q.selectedChoice = "y";
    }
  }
};

// Named by slot, then level (left out for level 1); "st" is the reveal copy.
using Instances_plus1 = AnswerSlot<1, 1, false>;
using Instances_plus2 = AnswerSlot<1, 2, false>;
using Instances_plus3 = AnswerSlot<1, 3, false>;
using Instances_plus12 = AnswerSlot<2, 1, false>;
using Instances_plus22 = AnswerSlot<2, 2, false>;
using Instances_plus32 = AnswerSlot<2, 3, false>;
using Instances_plus13 = AnswerSlot<3, 1, false>;
using Instances_plus23 = AnswerSlot<3, 2, false>;
using Instances_plus33 = AnswerSlot<3, 3, false>;

using Instances_plus1st = AnswerSlot<1, 1, true>;
using Instances_plus2st = AnswerSlot<1, 2, true>;
using Instances_plus3st = AnswerSlot<1, 3, true>;
using Instances_plus12st = AnswerSlot<2, 1, true>;
using Instances_plus22st = AnswerSlot<2, 2, true>;
using Instances_plus32st = AnswerSlot<2, 3, true>;
using Instances_plus13st = AnswerSlot<3, 1, true>;
using Instances_plus23st = AnswerSlot<3, 2, true>;
using Instances_plus33st = AnswerSlot<3, 3, true>;

}  // namespace ms
