#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// The slot that holds the right answer at each layout index of each level,
// written out here from the game's rules and not read from the quiz code, so
// a typo in the game's own lists fails every test that plays by this table.
namespace ms::testsupport {

inline constexpr std::array<std::string_view, 10> kLevel1Layouts{"2", "1", "3", "2", "1",
                                                                 "2", "1", "2", "3", "1"};
inline constexpr std::array<std::string_view, 12> kLevel2Layouts{"2", "1", "3", "2", "2", "1",
                                                                 "1", "3", "3", "1", "2", "3"};
inline constexpr std::array<std::string_view, 10> kLevel3Layouts{"2", "2", "3", "1", "3",
                                                                 "1", "1", "2", "3", "1"};

inline std::span<const std::string_view> answerLayouts(int level) {
  switch (level) {
    case 1:
      return kLevel1Layouts;
    case 2:
      return kLevel2Layouts;
    default:
      return kLevel3Layouts;
  }
}

}  // namespace ms::testsupport
