#include "platform/engine/tall_canvas.hpp"

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/screen_targets.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::TallCanvas;

// A screen of the shapes a scene has: a backdrop, a score at the top, a card
// holding an icon and a number, a bar chart whose bars of different heights
// stand on one line, a button at the foot, a marker that shares no group and
// a hidden panel over most of it, which holds nothing while hidden.
void buildScreen(Engine& e) {
  const auto make = [&e](const char* name, ui::Rect rect) -> GameObject& {
    GameObject& o = e.createObject(name);
    o.rect = rect;
    return o;
  };
  make("backdrop", {0, 0, 1080, 1920});
  make("score", {40, 0, 1000, 150});
  make("card", {110, 470, 860, 640});
  make("icon", {230, 540, 200, 200});
  make("number", {470, 580, 400, 200});
  make("chart", {200, 1200, 840, 116});
  make("barLow", {216, 1260, 19, 40});
  make("barHigh", {243, 1212, 19, 88});
  make("play", {170, 1700, 740, 220}).addButton();
  make("mark", {890, 925, 160, 160}).addPressArea();
  make("hiddenPanel", {0, 100, 1080, 1700}).setShown(false);
}

struct Screen {
  Screen() {
    scenes.add("s", buildScreen);
    harness = std::make_unique<headless::Harness>(std::move(scenes), store, random);
    harness->step();
  }
  Engine& engine() { return harness->engine(); }
  GameObject& operator[](const char* name) { return *harness->object(name); }

  engine::SceneRegistry scenes;
  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::unique_ptr<headless::Harness> harness;
};

TEST(TallCanvas, A916ScreenPlacesEveryObjectOnItsOwnRect) {
  Screen s;
  for (const int height : {1000, 1920}) {
    const TallCanvas placed(s.engine().liveObjects(), height);
    EXPECT_EQ(placed.height(), 1920);
    for (const GameObject* o : s.engine().liveObjects()) EXPECT_EQ(placed.place(*o), o->rect);
  }
}

TEST(TallCanvas, ObjectsSpreadOverTheExtraHeightAndGroupsKeepTheirShape) {
  Screen s;
  const int extra = 480;
  const TallCanvas placed(s.engine().liveObjects(), 1920 + extra);
  const auto at = [&](const char* name) { return placed.place(s[name]); };
  EXPECT_EQ(at("backdrop"), (ui::Rect{0, 0, 1080, 1920 + extra})) << "stretches to fill";
  EXPECT_EQ(at("score"), s["score"].rect) << "at the top it stays";
  EXPECT_EQ(at("play").y + at("play").h, 1920 + extra) << "at the foot it stays at the foot";
  const int cardShift = at("card").y - s["card"].rect.y;
  EXPECT_EQ(cardShift, 480 * 470 / (1920 - 640));
  for (const char* inside : {"icon", "number"}) {
    EXPECT_EQ(at(inside).y - s[inside].rect.y, cardShift) << inside << " moves with its card";
  }
  EXPECT_EQ(at("barLow").y + at("barLow").h, at("barHigh").y + at("barHigh").h)
      << "bars keep standing on one line";
  for (const char* name : {"score", "card", "chart", "play", "mark"}) {
    EXPECT_EQ(at(name).h, s[name].rect.h) << name << " keeps its size";
    EXPECT_EQ(at(name).w, s[name].rect.w) << name;
  }
  EXPECT_LT(at("card").y + at("card").h, at("chart").y) << "order and gaps kept";
  EXPECT_EQ(placed.place(ui::kBannerStrip).y + placed.place(ui::kBannerStrip).h, 1920 + extra);
  EXPECT_EQ(TallCanvas(s.engine().liveObjects(), 9000).height(), engine::kTallestCanvas);
}

// A tap lands on what is drawn: inside the placed rect it presses, and the
// place the object has on the 9:16 layout takes nothing (a hit area never
// larger than the picture). The screen's targets are where they are drawn.
TEST(TallCanvas, HitTestsAndScreenTargetsUseThePlacedRects) {
  Screen s;
  Engine& e = s.engine();
  e.setCanvasHeight(2400);
  const TallCanvas placed = e.placement();
  for (const char* name : {"play", "mark"}) {
    SCOPED_TRACE(name);
    const ui::Rect drawn = placed.place(s[name]);
    const ui::Rect laidOut = s[name].rect;
    ASSERT_GT(drawn.y, laidOut.y);
    EXPECT_EQ(e.hitTest(drawn.x + 1, drawn.y + 1), &s[name]);
    EXPECT_EQ(e.hitTest(drawn.x + drawn.w - 1, drawn.y + drawn.h - 1), &s[name]);
    EXPECT_EQ(e.hitTest(drawn.x + 1, drawn.y - 1), nullptr) << "just above the picture";
    EXPECT_EQ(e.hitTest(laidOut.x + 1, laidOut.y + 1), nullptr) << "where it was laid out";
  }
  for (const engine::ScreenTarget& t : engine::screenTargets(e)) {
    EXPECT_EQ(t.rect, placed.place(*e.get(t.id)));
  }
  e.setCanvasHeight(1920);
  EXPECT_EQ(e.hitTest(s["play"].rect.x + 1, s["play"].rect.y + 1), &s["play"]);
}

}  // namespace
}  // namespace ms
