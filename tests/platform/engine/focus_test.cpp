// The keyboard's way round a screen: every target in reading order, the
// focus walking it round the ends, and a press through it like a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/random.hpp"
#include "platform/engine/reading_order.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::GameObject;

// A screen laid out as the menu is, built out of order: rows of differing
// heights, a label between them that takes no press, a hidden target.
void buildScreen(Engine& e) {
  auto target = [&e](const char* name, ui::Rect r) -> GameObject& {
    GameObject& o = e.createObject(name);
    o.rect = r;
    o.addButton();
    return o;
  };
  target("mix", {40, 710, 1000, 150});
  target("hard", {732, 262, 308, 150});
  target("easy", {40, 262, 308, 150});
  target("medium", {386, 270, 308, 130});  // a little lower, still in the row
  e.createObject("title").rect = {40, 30, 1000, 140};
  target("parents", {926, 4, 150, 150});
  target("hidden", {40, 900, 500, 150}).setShown(false);
  GameObject& toggle = e.createObject("musicOff");
  toggle.rect = {630, 1384, 360, 150};
  toggle.addToggle();
  GameObject& area = e.createObject("musicOn");
  area.rect = {230, 1384, 360, 150};
  area.addPressArea();
}

std::vector<std::string> names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (const GameObject* o : objects) out.push_back(o->name());
  return out;
}

struct FocusTest : ::testing::Test {
  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::unique_ptr<headless::Harness> h;
  void SetUp() override {
    engine::SceneRegistry scenes;
    scenes.add("one", buildScreen);
    scenes.add("two", buildScreen);
    h = std::make_unique<headless::Harness>(std::move(scenes), store, random);
    h->step();
  }
  std::string focused() const {
    const GameObject* o = h->engine().focus().current();
    return o ? o->name() : "";
  }
};

TEST_F(FocusTest, TargetsComeInReadingOrder) {
  EXPECT_EQ(names(engine::readingOrder(h->engine())),
            (std::vector<std::string>{"parents", "easy", "medium", "hard", "mix", "musicOn",
                                      "musicOff"}));
}

TEST_F(FocusTest, TheFocusWalksRoundTheTargetsBothWays) {
  engine::Focus& focus = h->engine().focus();
  EXPECT_EQ(focused(), "") << "nothing before the keyboard is used";
  focus.move(-1);
  EXPECT_EQ(focused(), "musicOff") << "back from nothing starts at the last";
  focus.move(1);
  EXPECT_EQ(focused(), "parents") << "round the end";
  focus.move(2);
  EXPECT_EQ(focused(), "medium");
  h->object("medium")->setShown(false);
  EXPECT_EQ(focused(), "") << "a hidden target has no focus";
  focus.move(1);
  EXPECT_EQ(focused(), "parents") << "from a target that went, it starts again";
}

TEST_F(FocusTest, APressGoesToTheFocusedTargetAndAHoldLastsUntilLetGo) {
  int clicks = 0;
  h->object("hard")->button()->onClick([&clicks] { ++clicks; });
  EXPECT_FALSE(h->engine().focus().pressDown()) << "no focus, no press";
  h->engine().focus().move(4);
  ASSERT_EQ(focused(), "hard");
  ASSERT_TRUE(h->engine().focus().pressDown());
  EXPECT_EQ(h->engine().held(), h->object("hard"));
  h->step();
  EXPECT_EQ(clicks, 1);
  h->engine().pointerUp();
  EXPECT_EQ(h->engine().held(), nullptr);

  ASSERT_TRUE(h->engine().loadScene("two"));
  h->step();
  EXPECT_EQ(focused(), "") << "a new screen starts without a focus";
}

}  // namespace
}  // namespace ms
