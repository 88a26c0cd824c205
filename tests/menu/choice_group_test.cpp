// Selection buttons wired as choice groups: every press chooses the pressed
// button, even one that comes before the current choice in the actions' order.
#include "menu/choice_group.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "selection_scene.hpp"

namespace ms {
namespace {

// Each case seeds the store, runs one frame so that the current choice is greyed, taps another
// button, runs a second frame, and compares all eight keys and the greyed names with the expected
// ones. The store is the state shared between test and scene: the seed drives the first greying,
// the tapped button's action writes the new choice, and the next refresh draws it. The seed must
// therefore be written before the first step. A separate test builds a small scene of its own and
// records the button flags at the moment the action runs.
struct PressCase {
  const char* name;
  std::vector<std::pair<std::string_view, int>> stored;
  const char* pressed;
  std::vector<int> keys;  // the eight choice keys afterwards, in button order
  const char* greyed;     // after the next refresh
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of a byte dump
// of the case.
void PrintTo(const PressCase& c, std::ostream* os) {
  *os << c.name;
}

class MenuChoiceGroupPress : public ::testing::TestWithParam<PressCase> {
 protected:
  settings::MemoryStore store;
  engine::ScriptedRandom random;
};

TEST_P(MenuChoiceGroupPress, ChoosesThePressedButton) {
  const PressCase& c = GetParam();
  // Every case stores an operation as well as a level, because a refresh that finds no operation
  // set writes the default choice and would disturb the expected keys.
  for (const auto& [key, value] : c.stored) store.write(key, value);
  headless::Harness h(menutest::selectionScene(true), store, random);
  h.step();  // the current choice is greyed now
  // A button that is already greyed would make the press prove nothing, so the test stops here if
  // the first frame left it so.
  ASSERT_TRUE(h.interactable(c.pressed));
  ASSERT_TRUE(h.tap(c.pressed));
  h.step();
  std::vector<int> keys;
  std::string greyed;
  for (const auto& [name, key] : menutest::kSelectionButtons) {
    keys.push_back(store.read(key));
    if (!h.interactable(name)) greyed += (greyed.empty() ? "" : " ") + std::string(name);
  }
  EXPECT_EQ(keys, c.keys);
  EXPECT_EQ(greyed, c.greyed);
}

// ToggleDiff lets the later greyed button win. In EasyOverMedium, medium is greyed when easy is
// pressed; were it still greyed when the action runs, the keys would come out as 0, 1, 0 and not
// 1, 0, 0. HardOverEasy covers the opposite direction.
INSTANTIATE_TEST_SUITE_P(Cases, MenuChoiceGroupPress,
                         ::testing::Values(PressCase{"EasyOverMedium",
                                                     {{keys::kMedium, 1}, {keys::kPlus, 1}},
                                                     "easy",
                                                     {1, 0, 0, 1, 0, 0, 0, 0},
                                                     "easy btn_plus"},
                                           PressCase{"MediumOverHard",
                                                     {{keys::kHard, 1}, {keys::kPlus, 1}},
                                                     "medium",
                                                     {0, 1, 0, 1, 0, 0, 0, 0},
                                                     "medium btn_plus"},
                                           PressCase{"HardOverEasy",
                                                     {{keys::kEasy, 1}, {keys::kPlus, 1}},
                                                     "hard",
                                                     {0, 0, 1, 1, 0, 0, 0, 0},
                                                     "hard btn_plus"},
                                           PressCase{"PlusOverDivide",
                                                     {{keys::kEasy, 1}, {keys::kDivide, 1}},
                                                     "btn_plus",
                                                     {1, 0, 0, 1, 0, 0, 0, 0},
                                                     "easy btn_plus"},
                                           PressCase{"MinusOverMix",
                                                     {{keys::kEasy, 1}, {keys::kAll, 1}},
                                                     "btn_minus",
                                                     {1, 0, 0, 0, 1, 0, 0, 0},
                                                     "easy btn_minus"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The wiring alone: what the action sees when it runs.
TEST(MenuChoiceGroup, ActionSeesOnlyThePressedButtonGreyed) {
  settings::MemoryStore store;
  engine::ScriptedRandom random;
  // Captured by reference in the scene builder and in the action, so it is declared before the
  // harness and outlives it.
  std::vector<std::string> seen;
  engine::SceneRegistry scenes;
  scenes.add("Group", [&seen](engine::Engine& e) {
    std::vector<engine::GameObject*> group;
    for (const char* name : {"a", "b", "c", "gone"}) {
      engine::GameObject& o = e.createObject(name);
      // Only "a" starts pressable. The later tap on "b" can succeed only because the press on "a"
      // makes the rest of the group pressable again.
      o.addButton().setInteractable(std::string(name) == "a");
      group.push_back(&o);
    }
    group.push_back(&e.createObject("label"));  // no button: skipped
    auto* a = group[0];
    auto* b = group[1];
    auto* c = group[2];
    wireChoiceGroup(group, [a, b, c, &seen] {
      std::string flags;
      for (auto* o : {a, b, c}) flags += o->button()->interactable() ? "on " : "grey ";
      seen.push_back(flags);
    });
    // Destroyed after the wiring, so both presses below run on a group that was wired with this
    // member.
    e.destroy(*group[3]);  // a group member gone before any press
  });
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  ASSERT_TRUE(h.tap("a"));
  ASSERT_TRUE(h.tap("b"));
  // No step follows the taps, so the action runs inside tap itself. Each flag ends in a space, the
  // last one too.
  EXPECT_EQ(seen, (std::vector<std::string>{"grey on on ", "on grey on "}));
}

}  // namespace
}  // namespace ms
