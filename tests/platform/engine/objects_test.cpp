/*
 * Checks how long objects live and what reaches them: destruction in mid-frame, references that
 * outlast their object, hiding through a parent, and the image and audio parts. Each test builds a
 * small scene, runs one frame to bring it to life, then acts on the objects and reads the effect
 * from the recorded steps or from the objects themselves. Destruction shows at once to callers,
 * while the memory is released only in a later frame.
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

struct Objects : ::testing::Test {
  std::vector<std::string> steps;
  settings::MemoryStore store;
  engine::ScriptedRandom random;
};

TEST_F(Objects, DestroyedObjectLeavesEveryLaterCallbackOfTheSameFrame) {
  engine::SceneRegistry scenes;
  scenes.add("s", [&](Engine& e) {
    // The killer is created before the victim, so its frame step comes first and the victim's is
    // still pending when it is destroyed.
    auto& killer = e.createObject("killer").addComponent<Recorder>(steps);
    auto& victim = e.createObject("victim");
    victim.addComponent<Recorder>(steps);
    victim.addPressArea();
    killer.onFrameDo = [&e] {
      // The lookup is repeated on each frame step, so the null test covers the frames after the
      // victim has gone.
      if (auto* v = e.find("victim")) e.destroy(*v);
    };
  });
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  // The victim started in the same frame, before the killer's frame step;
  // after it is destroyed it gets no frame step, ever.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "victim:frame"), 0);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "victim:destroy"), 1);
  EXPECT_FALSE(h.press("victim"));
}

TEST_F(Objects, ReferenceToDestroyedObjectReadsEmptyEvenWhenItsSlotIsReused) {
  engine::SceneRegistry scenes;
  scenes.add("s", [](Engine& e) { e.createObject("a"); });
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  engine::ObjectRef ref = *h.object("a");
  ASSERT_TRUE(ref);
  h.engine().destroy(*ref);
  EXPECT_FALSE(ref) << "gone at once";
  ref.setShown(false);  // harmless no-op
  ref.setText("x");
  // Calls made with a dot on an empty reference do nothing, but the arrow needs a real object and
  // throws instead of handing out a dead one.
  EXPECT_THROW(ref->name(), std::logic_error);
  h.step();  // memory released; the slot may now be reused
  // The new object may take the old one's slot. The old reference must still read empty and must
  // not turn into a reference to b.
  h.engine().createObject("b");
  EXPECT_FALSE(ref);
}

TEST_F(Objects, HidingAParentHidesItsChildrenFromFramesAndPresses) {
  engine::SceneRegistry scenes;
  scenes.add("s", [&](Engine& e) {
    auto& panel = e.createObject("panel");
    auto& child = e.createObject("child", &panel);
    child.addComponent<Recorder>(steps);
    child.addPressArea();
  });
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  h.object("panel")->setShown(false);
  steps.clear();
  EXPECT_FALSE(h.press("child"));
  h.step();
  EXPECT_TRUE(steps.empty());
  // shownSelf() reports the child's own flag, which hiding the parent leaves alone. That is why
  // showing the panel again is enough to bring the child back.
  EXPECT_TRUE(h.object("child")->shownSelf());
  h.object("panel")->setShown(true);
  // The enable notice comes without a frame being run. No start follows, as the child was started
  // in the first frame.
  EXPECT_EQ(steps, (std::vector<std::string>{"child:enable"}));
}

TEST_F(Objects, ImageFillIsClampedAndAudioCallsAreRecorded) {
  engine::SceneRegistry scenes;
  scenes.add("s", [](Engine& e) {
    auto& o = e.createObject("bar");
    o.addImage("bar");
    o.addAudio("music.ogg", {.playOnCreate = true, .loop = true});
  });
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  auto* o = h.object("bar");
  o->image()->setFill(-0.2f);
  EXPECT_EQ(o->image()->fill(), 0.0f);
  o->image()->setFill(1.7f);
  EXPECT_EQ(o->image()->fill(), 1.0f);
  EXPECT_EQ(h.audioCalls("bar", media::AudioCall::Play), 1) << "played on creation";
  o->audio()->pause();
  o->audio()->pause();
  o->audio()->unpause();
  // Each pause call is recorded, even the second one that finds the audio already paused. Pauses
  // do not nest: a single unpause makes it play again.
  EXPECT_EQ(h.audioCalls("bar", media::AudioCall::Pause), 2);
  EXPECT_TRUE(o->audio()->playing());
  EXPECT_FALSE(o->audio()->paused());
}

}  // namespace
}  // namespace ms
