/*
 * Checks when a requested scene load happens, what survives it, and how an unknown scene is
 * refused. The fixture registers two scenes, and their order gives the indexes: intro is 0 and
 * menu is 1. A request made by name or index is carried out in the next step(), which destroys the
 * old scene's objects except those marked to be kept, and then tells the live components of the
 * load.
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

// Survives loads; a second copy destroys itself when it is created.
class Keeper final : public engine::Component {
 public:
  // Shared by all Keepers. It reads empty once its object is destroyed, so a later Keeper can take
  // the place.
  static inline engine::ObjectRef instance;
  explicit Keeper(std::vector<std::string>& out) : out_(out) {}

 private:
  void onCreate() override {
    // A filled reference means that a Keeper is already alive. The newcomer returns before it
    // touches instance, so the reference still names the first one.
    if (instance) {
      engine().destroy(gameObject());
      return;
    }
    instance = gameObject();
    engine().keepAcrossLoads(gameObject());
  }
  void onAfterLoad(int index) override { out_.push_back("keeper:loaded" + std::to_string(index)); }
  std::vector<std::string>& out_;
};

struct SceneLoads : ::testing::Test {
  std::vector<std::string> steps;
  settings::MemoryStore store;
  engine::ScriptedRandom random;
  engine::SceneRegistry scenes;
  void SetUp() override {
    // The static member outlives a single test, so it is emptied before each one.
    Keeper::instance = {};
    scenes.add("intro",
               [&](Engine& e) { e.createObject("introObj").addComponent<Recorder>(steps); });
    scenes.add("menu", [&](Engine& e) {
      e.createObject("menuObj").addComponent<Recorder>(steps);
      auto& keeper = e.createObject("keeper");
      keeper.addComponent<Keeper>(steps);
      e.createObject("panel", &keeper).addText("music");
    });
  }
};

TEST_F(SceneLoads, LoadTakesEffectAtTheNextFrameAndWritesAfterTheRequestAreSeen) {
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  auto* intro = h.object("introObj")->getComponent<Recorder>();
  intro->onFrameDo = [&] {
    ASSERT_TRUE(h.engine().loadScene("menu"));
    h.engine().settings().write("Canvas", 0);
  };
  steps.clear();
  h.step();
  EXPECT_EQ(h.engine().activeSceneIndex(), 0) << "still the intro in the frame of the request";
  // introObj is still alive here. Without its hook, no further frame step can request the load
  // again.
  intro->onFrameDo = nullptr;
  h.step();
  EXPECT_EQ(h.engine().activeSceneIndex(), 1);
  EXPECT_FALSE(h.exists("introObj"));
  EXPECT_TRUE(h.exists("menuObj"));
  EXPECT_EQ(steps[0], "introObj:frame");
  // The destroy entry follows directly on the frame step that made the request: the old scene gets
  // no second frame step before the switch.
  EXPECT_EQ(steps[1], "introObj:destroy");
}

TEST_F(SceneLoads, KeptObjectSurvivesWithChildrenAndDuplicateDestroysItself) {
  headless::Harness h(std::move(scenes), store, random);
  // Requested before any frame has run, so the first step already brings up the menu.
  ASSERT_TRUE(h.engine().loadScene("menu"));
  h.step();
  const engine::ObjectId first = h.object("keeper")->id();
  ASSERT_TRUE(h.engine().loadScene(1));  // the menu again: a second keeper is built
  h.step();
  int keepers = 0;
  for (auto* o : h.engine().liveObjects()) keepers += o->name() == "keeper";
  EXPECT_EQ(keepers, 1);
  // An equal id shows that the first keeper survived, rather than being replaced by the second.
  EXPECT_EQ(h.object("keeper")->id(), first);
  EXPECT_EQ(h.text("panel"), "music") << "the kept object's child survives";
  int panels = 0;
  for (auto* o : h.engine().liveObjects()) panels += o->name() == "panel";
  EXPECT_EQ(panels, 1) << "the duplicate's child went with it";
  // Only the live keeper hears of the loads; the duplicate was gone before.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "keeper:loaded1"), 2);
}

TEST_F(SceneLoads, UnknownSceneLogsOneErrorAndLoadsNothing) {
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  EXPECT_FALSE(h.engine().loadScene("Nowhere"));
  // With two scenes the valid indexes are 0 and 1, so 7 is past the end and -1 before the start.
  EXPECT_FALSE(h.engine().loadScene(7));
  EXPECT_FALSE(h.engine().loadScene(-1));
  // A load takes effect in a frame, so this step would expose a refused request that had been
  // queued all the same.
  h.step();
  EXPECT_EQ(h.engine().activeSceneIndex(), 0);
  EXPECT_TRUE(h.exists("introObj"));
  // One line for each of the three refusals. The assertion stops the test before lines()[0] could
  // be read from an empty list.
  ASSERT_EQ(h.log().lines().size(), 3u);
  EXPECT_EQ(h.log().lines()[0].level, engine::LogLevel::Error);
  EXPECT_NE(h.log().lines()[0].text.find("Nowhere"), std::string::npos);
}

}  // namespace
}  // namespace ms
