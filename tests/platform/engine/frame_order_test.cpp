/*
 * Checks the order in which the engine runs the phases of a frame and what each kind of press
 * does. Scene builders attach Recorders and press areas to objects; the registry is then moved
 * into a headless harness, and the shared list of steps is compared after frames have run. The
 * builder runs inside the first step(), so a test steps once before it looks up or presses an
 * object, then clears the list to see only what follows.
 */
#include <gtest/gtest.h>

#include "platform/engine/random.hpp"
#include "platform/engine/recorder.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

using engine::Engine;
using test::Recorder;

// Recorders keep a reference to steps, so the list must outlive them. It does, because each test's
// harness is a local that goes before the fixture.
struct FrameOrder : ::testing::Test {
  std::vector<std::string> steps;
  settings::MemoryStore store;
  engine::ScriptedRandom random;
};

TEST_F(FrameOrder, FirstFrameRunsCreateEnableLoadedStartFrameInThatOrder) {
  engine::SceneRegistry scenes;
  scenes.add("first", [&](Engine& e) {
    e.createObject("a").addComponent<Recorder>(steps);
    auto& hidden = e.createObject("b");
    hidden.addComponent<Recorder>(steps);
    // The component is already attached when b is hidden, yet no b:enable is recorded, because
    // enabling comes after the creates of the whole builder.
    hidden.setShown(false);
  });
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  // b is hidden: created and told of the load, but neither enabled, started nor stepped.
  EXPECT_EQ(steps, (std::vector<std::string>{"a:create", "b:create", "a:enable", "a:loaded0",
                                             "b:loaded0", "a:start", "a:frame"}));
  steps.clear();
  h.engine().find("b")->setShown(true);  // enabled at once, starts in the next frame
  h.step();
  // b:start precedes a:frame although a is the older object: pending starts are finished before
  // the first frame step runs.
  EXPECT_EQ(steps, (std::vector<std::string>{"b:enable", "b:start", "a:frame", "b:frame"}));
}

TEST_F(FrameOrder, PressIsDeliveredBeforeStartAndFrameSteps) {
  engine::SceneRegistry scenes;
  scenes.add("s", [&](Engine& e) {
    auto& o = e.createObject("slot");
    o.addComponent<Recorder>(steps);
    o.addPressArea();
  });
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  steps.clear();
  ASSERT_TRUE(h.press("slot"));
  EXPECT_TRUE(steps.empty()) << "a press waits for the next frame";
  h.step();
  EXPECT_EQ(steps, (std::vector<std::string>{"slot:press", "slot:frame"}));
}

TEST_F(FrameOrder, PressHitsTopmostShownPressableObject) {
  engine::SceneRegistry scenes;
  scenes.add("s", [&](Engine& e) {
    auto& low = e.createObject("low");
    // (60, 60) lies in both rectangles, so z decides and high wins with 2 over 1. (10, 10) lies
    // outside high, whose rectangle begins at 50.
    low.rect = {0, 0, 100, 100};
    low.look.z = 1;
    low.addComponent<Recorder>(steps);
    low.addPressArea();
    auto& high = e.createObject("high");
    high.rect = {50, 50, 100, 100};
    high.look.z = 2;
    high.addComponent<Recorder>(steps);
    high.addPressArea();
    auto& label = e.createObject("label");  // on top but not pressable
    label.rect = {0, 0, 200, 200};
    label.look.z = 9;
  });
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  steps.clear();
  h.engine().pressAt(60, 60);    // both
  h.engine().pressAt(10, 10);    // low only
  h.engine().pressAt(500, 500);  // nothing
  h.step();
  // Presses arrive in the order they were made and ahead of all frame steps. The miss at (500,
  // 500) leaves no entry, so index 2 is already the frame step of low, the object created first.
  EXPECT_EQ(steps[0], "high:press");
  EXPECT_EQ(steps[1], "low:press");
  EXPECT_EQ(steps[2], "low:frame");
  h.engine().find("high")->setShown(false);
  h.engine().pressAt(60, 60);
  steps.clear();
  h.step();
  EXPECT_EQ(steps.front(), "low:press");
}

TEST_F(FrameOrder, ButtonClicksOnlyWhileInteractableAndToggleSendsChangeNotice) {
  int clicks = 0;
  std::vector<bool> changes;
  engine::SceneRegistry scenes;
  scenes.add("s", [&](Engine& e) {
    e.createObject("btn").addButton().onClick([&] { ++clicks; });
    auto& t = e.createObject("tog").addToggle();
    t.onChange([&](bool on) { changes.push_back(on); });
    // The handler does the flipping, and setOn() raises the change notice. Since t is a reference,
    // the capture refers to the toggle itself and stays usable after the builder returns, for as
    // long as the toggle lives.
    t.onPress([&t] { t.setOn(!t.isOn()); });
  });
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  // tap() also runs a frame, unlike press(), so the click can be checked straight after it.
  h.tap("btn");
  EXPECT_EQ(clicks, 1);
  h.object("btn")->button()->setInteractable(false);
  h.tap("btn");
  EXPECT_EQ(clicks, 1);
  h.tap("tog");
  h.object("tog")->toggle()->setOn(true);  // same value: no notice
  h.tap("tog");
  // The first tap goes from false to true, the direct setOn(true) changes nothing, and the second
  // tap goes back to false: two notices.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(FrameOrder, QuitRunsQuitStepsThenSavesTheStore) {
  engine::SceneRegistry scenes;
  scenes.add("s", [&](Engine& e) {
    auto& r = e.createObject("a").addComponent<Recorder>(steps);
    r.onFrameDo = [&e] { e.settings().write("k", 1); };
  });
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  h.engine().quit();
  EXPECT_EQ(steps.back(), "a:quit");
  // One save in total, so the write made during the frame did not cause a save of its own.
  EXPECT_EQ(store.saveCount(), 1u);
}

}  // namespace
}  // namespace ms
