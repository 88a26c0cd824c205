#include "platform/engine/screen_targets.hpp"

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/random.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::Pressed;

// One of each kind of target, built out of reading order, and things that
// must not be offered: a plain label, a hidden button, a button under a
// press area drawn over it.
void buildKinds(Engine& e) {
  auto& play = e.createObject("play");
  play.rect = {100, 900, 400, 200};
  play.addText("Play");
  play.addButton();
  auto& chosen = e.createObject("easy");
  chosen.rect = {100, 100, 300, 150};
  chosen.addText("Easy");
  chosen.addButton().setInteractable(false);
  chosen.access.choice = true;
  auto& other = e.createObject("hard");
  other.rect = {500, 100, 300, 150};
  other.addText("Hard");
  other.addButton();
  other.access.choice = true;
  auto& greyed = e.createObject("greyed");
  greyed.rect = {100, 1200, 400, 200};
  greyed.addText("Back");
  greyed.addButton().setInteractable(false);
  auto& music = e.createObject("music");
  music.rect = {500, 500, 300, 150};
  music.addText("On");
  music.access.name = "Music on";
  music.addToggle().setOn(true);
  auto& slot = e.createObject("1");
  slot.rect = {100, 500, 300, 150};
  slot.addText("12");
  slot.addPressArea();
  auto& label = e.createObject("title");
  label.rect = {0, 0, 1080, 90};
  label.addText("Math Sprint");
  auto& hidden = e.createObject("resume");
  hidden.rect = {600, 900, 300, 200};
  hidden.addText("Continue");
  hidden.addButton();
  hidden.setShown(false);
  auto& under = e.createObject("under");
  under.rect = {100, 1500, 300, 150};
  under.addText("Covered");
  under.addButton();
  auto& cover = e.createObject("cover");
  cover.rect = {0, 1450, 1080, 300};
  cover.look.z = 50;
  cover.access.name = "Skip";
  cover.addPressArea();
}

TEST(ScreenTargets, EveryReachableTargetInReadingOrderWithItsNameAndState) {
  engine::SceneRegistry scenes;
  scenes.add("s", buildKinds);
  settings::MemoryStore store;
  engine::ScriptedRandom random;
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  struct Expected {
    const char* object;
    const char* name;
    Pressed pressed;
    bool enabled;
  };
  const Expected expected[] = {
      {"easy", "Easy", Pressed::On, true},     // the chosen one of a group: pressed
      {"hard", "Hard", Pressed::Off, true},    // another of the group
      {"1", "12", Pressed::NotASwitch, true},  // a press area says its text
      {"music", "Music on", Pressed::On, true},
      {"play", "Play", Pressed::NotASwitch, true},
      {"greyed", "Back", Pressed::NotASwitch, false},  // out of use, not pressed
      {"cover", "Skip", Pressed::NotASwitch, true},    // drawn over "under"
  };
  const std::vector<engine::ScreenTarget> targets = engine::screenTargets(h.engine());
  ASSERT_EQ(targets.size(), std::size(expected));
  for (std::size_t i = 0; i < targets.size(); ++i) {
    SCOPED_TRACE(expected[i].object);
    const engine::GameObject* o = h.engine().find(expected[i].object);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(targets[i].id, o->id());
    EXPECT_EQ(targets[i].rect, o->rect);
    EXPECT_EQ(targets[i].name, expected[i].name);
    EXPECT_EQ(targets[i].pressed, expected[i].pressed);
    EXPECT_EQ(targets[i].enabled, expected[i].enabled);
  }
}

// A key held on a target's button holds the target as a finger would; a
// chosen button takes no hold, and a gone object none either.
TEST(ScreenTargets, HoldingAnObjectHoldsOnlyWhatAFingerCould) {
  engine::SceneRegistry scenes;
  scenes.add("s", buildKinds);
  settings::MemoryStore store;
  engine::ScriptedRandom random;
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  Engine& e = h.engine();
  e.holdObject(e.find("play")->id());
  EXPECT_EQ(e.held(), e.find("play"));
  e.holdObject(e.find("easy")->id());
  EXPECT_EQ(e.held(), nullptr);
  e.holdObject(e.find("title")->id());
  EXPECT_EQ(e.held(), nullptr) << "a label takes no press";
  e.holdObject(e.find("1")->id());
  const engine::ObjectId slot = e.find("1")->id();
  e.destroy(*e.find("1"));
  e.holdObject(slot);
  EXPECT_EQ(e.held(), nullptr);
}

}  // namespace
}  // namespace ms
