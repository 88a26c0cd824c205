#pragma once
#include <cstddef>
#include <string_view>

#include "platform/engine/component.hpp"
#include "quiz/level_rules.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {

// One answer position of a level's quiz: every frame it shows the right
// answer or its own distractor, as the layout index says. The clickable
// variant leaves a press for the controller to judge; the reveal copy stands
// in for it during the feedback pause and takes no presses.
class AnswerSlot : public engine::Component {
 public:
  // `slot` is 1, 2 or 3 (the slots "1", "2", "3").
  AnswerSlot(const quiz::LevelRules& level, int slot, bool reveal);

  std::string_view marks() const { return marks_; }

 private:
  QuizState& record();
  int distractor(const QuizState& q) const;

  void onFrame() override { show(); }
  // Shown again (a reveal copy when the pause begins): bring the text up to
  // date at once, so the face never flashes its old number for a frame.
  void onEnable() override { show(); }
  void show();
  void onPress() override;

  const quiz::LevelRules& level_;
  int slot_;
  bool reveal_;
  std::string_view marks_;
};

// A slot with its level, number and variant fixed, under the game's names.
template <int Level, int Slot, bool Reveal>
class LevelAnswerSlot final : public AnswerSlot {
  static_assert(Slot >= 1 && Slot <= 3, "answer slots are \"1\", \"2\" and \"3\"");

 public:
  static constexpr std::string_view kMarks =
      quiz::AnswerLayouts<Level>::marks[static_cast<std::size_t>(Slot - 1)];

  LevelAnswerSlot() : AnswerSlot(*quiz::levelRules(Level), Slot, Reveal) {}
};

// Named by slot, then level (left out for level 1); "st" is the reveal copy.
using Instances_plus1 = LevelAnswerSlot<1, 1, false>;
using Instances_plus2 = LevelAnswerSlot<1, 2, false>;
using Instances_plus3 = LevelAnswerSlot<1, 3, false>;
using Instances_plus12 = LevelAnswerSlot<2, 1, false>;
using Instances_plus22 = LevelAnswerSlot<2, 2, false>;
using Instances_plus32 = LevelAnswerSlot<2, 3, false>;
using Instances_plus13 = LevelAnswerSlot<3, 1, false>;
using Instances_plus23 = LevelAnswerSlot<3, 2, false>;
using Instances_plus33 = LevelAnswerSlot<3, 3, false>;

using Instances_plus1st = LevelAnswerSlot<1, 1, true>;
using Instances_plus2st = LevelAnswerSlot<1, 2, true>;
using Instances_plus3st = LevelAnswerSlot<1, 3, true>;
using Instances_plus12st = LevelAnswerSlot<2, 1, true>;
using Instances_plus22st = LevelAnswerSlot<2, 2, true>;
using Instances_plus32st = LevelAnswerSlot<2, 3, true>;
using Instances_plus13st = LevelAnswerSlot<3, 1, true>;
using Instances_plus23st = LevelAnswerSlot<3, 2, true>;
using Instances_plus33st = LevelAnswerSlot<3, 3, true>;

}  // namespace ms
