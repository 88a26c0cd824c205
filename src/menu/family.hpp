#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/progress/journal.hpp"

// A family's children as the game sees them: who plays now, their names and
// pictures, and the parents' changes. The book keeps them; each child's
// settings are their own store.
namespace ms::family {

using progress::ChildRecord;

inline constexpr int kMostChildren = 8;
inline constexpr int kPictures = 8;
// Characters (not bytes): a name fits on the menu's button and in a row.
inline constexpr std::size_t kLongestName = 16;

// The picture's file in assets/images, and its animal for a screen reader.
std::string pictureFile(int picture);
std::string_view pictureName(int picture);

// The name as kept: spaces at either end dropped, runs of spaces made one.
std::string tidyName(std::string_view typed);
// Why `name` (tidied) cannot be the name of child `self` (0: a new child)
// among `children`, as an English text for the catalogues; none when it can.
std::optional<std::string_view> nameProblem(std::string_view name,
                                            const std::vector<ChildRecord>& children,
                                            std::int64_t self = 0);

// The named children (none while the family has not named one).
std::vector<ChildRecord> children(engine::Engine& e);
// The child who plays now.
std::int64_t current(engine::Engine& e);
// The child playing now, if the family has named them.
std::optional<ChildRecord> currentChild(engine::Engine& e);

// A new child, or a child's new name and picture. The first child named is
// the one who played so far: every quiz kept before is theirs. Returns the
// problem (an English text), none when kept.
std::optional<std::string_view> keep(engine::Engine& e, ChildRecord child);
// From now on `child` plays: their settings, their quizzes.
void choose(engine::Engine& e, std::int64_t child);
// The child leaves the family: their rows stay in the book, out of sight.
// The last child stays. Returns the problem, none when done.
std::optional<std::string_view> remove(engine::Engine& e, std::int64_t child);

// What the parents' screens hand on from one to the next: the child whose
// name is being typed (0: a new one), the name so far and the picture.
struct Draft {
  std::int64_t child = 0;
  std::string name;
  int picture = 0;
  std::string problem;  // what the last try at keeping it said, translated
};

}  // namespace ms::family
