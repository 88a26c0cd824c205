#pragma once
#include <array>
#include <cstddef>
#include <string_view>

// Which answer slot holds the right answer at each layout index, twice over:
// as the layout list the controller judges by (`correctInstances`) and as the
// slots' own value marks (R = the slot shows the right answer, D = its own
// distractor). The two must agree, or a child is told off for the right tap.
namespace ms::quiz {

template <int Level>
struct AnswerLayouts;

template <>
struct AnswerLayouts<1> {
  static constexpr std::array<std::string_view, 10> correctInstances{"2", "1", "3", "2", "1",
                                                                     "2", "1", "2", "3", "1"};
  static constexpr std::array<std::string_view, 3> marks{
      "DRDDRDRDDR",  // slot "1"
      "RDDRDRDRDD",  // slot "2"
      "DDRDDDDDRD",  // slot "3"
  };
};

template <>
struct AnswerLayouts<2> {
  static constexpr std::array<std::string_view, 12> correctInstances{"2", "1", "3", "2", "2", "1",
                                                                     "1", "3", "3", "1", "2", "3"};
  static constexpr std::array<std::string_view, 3> marks{
      "DRDDDRRDDRDD",  // slot "1"
      "RDDRRDDDDDRD",  // slot "2"
      "DDRDDDDRRDDR",  // slot "3"
  };
};

template <>
struct AnswerLayouts<3> {
  static constexpr std::array<std::string_view, 10> correctInstances{"2", "2", "3", "1", "3",
                                                                     "1", "1", "2", "3", "1"};
  static constexpr std::array<std::string_view, 3> marks{
      "DDDRDRRDDR",  // slot "1"
      "RRDDDDDRDD",  // slot "2"
      "DDRDRDDDRD",  // slot "3"
  };
};

inline constexpr std::array<std::string_view, 3> kSlotNames{"1", "2", "3"};

// Slot "N" is marked R at index i exactly when entry i of the list is "N".
template <int Level>
constexpr bool layoutsAgree() {
  using L = AnswerLayouts<Level>;
  for (std::size_t slot = 0; slot < kSlotNames.size(); ++slot) {
    if (L::marks[slot].size() != L::correctInstances.size()) return false;
    for (std::size_t i = 0; i < L::correctInstances.size(); ++i) {
      const char mark = L::marks[slot][i];
      if (mark != 'R' && mark != 'D') return false;
      if ((mark == 'R') != (L::correctInstances[i] == kSlotNames[slot])) return false;
    }
  }
  for (std::string_view entry : L::correctInstances) {
    if (entry != "1" && entry != "2" && entry != "3") return false;
  }
  return true;
}

static_assert(layoutsAgree<1>() && layoutsAgree<2>() && layoutsAgree<3>(),
              "the slots' marks and the layout lists disagree");

}  // namespace ms::quiz
