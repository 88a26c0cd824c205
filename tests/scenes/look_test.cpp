// What a small child needs of every screen: big targets with room between
// them, chosen buttons that look chosen, a countdown bar that stands out and
// layouts that sit balanced.
#include <algorithm>
#include <functional>

#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/ui/contrast.hpp"

namespace ms::test {
namespace {

constexpr int kShortestSide = 150;  // about 9 mm on a phone
constexpr int kLeastGap = 35;       // about 2 mm

// The room between two rectangles (0 when they touch or overlap).
int gapBetween(const ui::Rect& a, const ui::Rect& b) {
  const int dx = std::max(a.x - (b.x + b.w), b.x - (a.x + a.w));
  const int dy = std::max(a.y - (b.y + b.h), b.y - (a.y + a.h));
  return std::max({dx, dy, 0});
}

enum class Screen {
  Intro,
  MainMenu,
  MainMenuWithContinue,
  Play1,
  Play2,
  Play3,
  Score,
  Progress,
  Countdown
};

struct ScreenLook : GameFixture, ::testing::WithParamInterface<Screen> {
  void reach(Screen s) {
    if (s == Screen::MainMenuWithContinue) store.write(keys::kResume, 1);
    launch();
    if (s == Screen::Intro) return h->step();
    toMainMenu();
    if (s == Screen::Play1) startQuiz("easy", "btn_plus");
    if (s == Screen::Play2) startQuiz("medium", "btn_x");
    if (s == Screen::Play3) startQuiz("hard", "btn_all");
    if (s == Screen::Score) {
      startQuiz("easy", "btn_plus");
      for (int i = 0; i < 10; ++i) answer(1, true);
      ASSERT_TRUE(runUntilScene(build::kScore));
      h->step();
    }
    if (s == Screen::Progress || s == Screen::Countdown) {  // behind the parents' hold
      const ui::Rect r = h->object("btnParents")->rect;
      h->engine().pointerDown(r.x + r.w / 2, r.y + r.h / 2);
      h->engine().pressAt(r.x + r.w / 2, r.y + r.h / 2);
      ASSERT_TRUE(runUntilScene(build::kProgress, 3.0));
      h->engine().pointerUp();
      h->step();
    }
    if (s == Screen::Countdown) {
      h->tap("btnCountdown");
      ASSERT_TRUE(runUntilScene(build::kCountdown, 1.0));
      h->step();
    }
  }
  std::vector<engine::GameObject*> pressables() {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : h->engine().liveObjects()) {
      if (o->pressable() && o->shown()) out.push_back(o);
    }
    return out;
  }
};

TEST_P(ScreenLook, EveryTargetIsBigPressableWhereDrawnAndClearOfItsNeighbours) {
  reach(GetParam());
  const auto all = pressables();
  ASSERT_FALSE(all.empty());
  for (engine::GameObject* o : all) {
    const ui::Rect& r = o->rect;
    EXPECT_GE(std::min(r.w, r.h), kShortestSide) << o->name();
    // The whole drawn face takes the press, corners included.
    for (const auto& [x, y] :
         {std::pair{r.x, r.y}, std::pair{r.x + r.w - 1, r.y}, std::pair{r.x, r.y + r.h - 1},
          std::pair{r.x + r.w - 1, r.y + r.h - 1}, std::pair{r.x + r.w / 2, r.y + r.h / 2}}) {
      EXPECT_EQ(h->engine().hitTest(x, y), o) << o->name() << " at " << x << "," << y;
    }
    for (engine::GameObject* other : all) {
      if (other == o) continue;
      EXPECT_GE(gapBetween(r, other->rect), kLeastGap) << o->name() << " and " << other->name();
    }
  }
}

// While the finger is down on a target it is held (the back end draws it
// pressed in), and let go when the finger lifts; nothing else is ever held.
TEST_P(ScreenLook, EveryTargetIsHeldWhileTheFingerIsDownOnIt) {
  reach(GetParam());
  engine::Engine& e = h->engine();
  for (engine::GameObject* o : pressables()) {
    if (o->button() && !o->button()->interactable()) continue;  // chosen: checked below
    const unsigned long before = e.revision();
    e.pointerDown(o->rect.x + o->rect.w / 2, o->rect.y + o->rect.h / 2);
    EXPECT_EQ(e.held(), o) << o->name();
    EXPECT_GT(e.revision(), before) << "the screen redraws pressed";
    e.pointerUp();
    EXPECT_EQ(e.held(), nullptr) << o->name();
  }
}

std::string screenName(const ::testing::TestParamInfo<Screen>& info) {
  static const char* const kNames[] = {"Intro", "MainMenu", "MainMenuWithContinue",
                                       "Play1", "Play2",    "Play3",
                                       "Score", "Progress", "Countdown"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLook,
                         ::testing::Values(Screen::Intro, Screen::MainMenu,
                                           Screen::MainMenuWithContinue, Screen::Play1,
                                           Screen::Play2, Screen::Play3, Screen::Score,
                                           Screen::Progress, Screen::Countdown),
                         screenName);

// A chosen level or sum keeps its own colour (the back end adds a bold ring
// and a check): never a grey that reads as switched off.
TEST_F(GameFixture, ChosenChoicesKeepTheirOwnColourAndStayUnpressable) {
  toMainMenu();
  tapShown("hard");
  tapShown("btn_divide");
  h->step();
  for (const char* name :
       {"easy", "medium", "hard", "btn_plus", "btn_minus", "btn_x", "btn_divide", "btn_all"}) {
    const engine::GameObject* o = h->object(name);
    EXPECT_EQ(o->look.disabledBackground, o->look.background) << name;
  }
  EXPECT_FALSE(h->interactable("hard"));
  EXPECT_FALSE(h->interactable("btn_divide"));
  const ui::Rect hard = h->object("hard")->rect;
  h->engine().pointerDown(hard.x + 10, hard.y + 10);
  EXPECT_EQ(h->engine().held(), nullptr) << "a chosen choice does not look pressed";
  EXPECT_TRUE(h->interactable("easy"));
  tapShown("hard");  // pressing the chosen one changes nothing
  h->step();
  EXPECT_EQ(key(keys::kHard), 1);
  EXPECT_TRUE(h->shown("play3_plus"));
}

// A finger down on empty space holds nothing; a held object goes with its scene.
TEST_F(GameFixture, EmptySpaceIsNeverHeldAndAHeldButtonGoesWithItsScene) {
  toMainMenu();
  h->engine().pointerDown(540, 1340);  // between Play and the audio panel
  EXPECT_EQ(h->engine().held(), nullptr);
  const ui::Rect play = h->shownObject("play1_plus")->rect;
  h->engine().pointerDown(play.x + 5, play.y + 5);
  h->engine().pressAt(play.x + 5, play.y + 5);
  ASSERT_EQ(h->engine().held(), h->shownObject("play1_plus"));
  ASSERT_TRUE(runUntilScene(build::kPlay1, 0.5));
  EXPECT_EQ(h->engine().held(), nullptr) << "the Play button is gone with the menu";
}

TEST_F(GameFixture, TheCountdownBarStandsOutFromItsTrackAtLeastThreeToOne) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  const ui::Look& bar = h->object("bar")->look;
  const ui::Color track = h->object("barTrack")->look.background;
  EXPECT_GE(ui::contrastRatio(bar.fillColor, track), 3.0);
  EXPECT_GE(ui::contrastRatio(bar.fillWarmColor, track), 3.0);
}

// The room above Play matches the room below Play (and Continue, when it
// shows) down to the audio panel, in both states of the menu.
TEST_F(GameFixture, TheMenuBandAroundPlayIsEvenWithAndWithoutContinue) {
  for (const bool offered : {false, true}) {
    store.write(keys::kResume, offered ? 1 : 0);
    launch();
    toMainMenu();
    const ui::Rect all = h->object("btn_all")->rect;
    const ui::Rect play = h->shownObject("play1_plus")->rect;
    const ui::Rect panel = h->object("game")->rect;
    ASSERT_EQ(h->shown("resume"), offered);
    const ui::Rect last = offered ? h->object("resume")->rect : play;
    const int above = play.y - (all.y + all.h);
    const int below = panel.y - (last.y + last.h);
    EXPECT_NEAR(above, below, 2) << (offered ? "with" : "without") << " Continue";
    if (offered) {
      EXPECT_NEAR(last.y - (play.y + play.h), above, 2) << "between Play and Continue";
    }
    EXPECT_EQ(play.x + play.w / 2, 540);
  }
}

// The answer faces stand in the middle; the marks fit beside them on the canvas.
TEST_F(GameFixture, AnswerFacesAreCentredWithRoomForTheirMarks) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  const char* faces[] = {"1", "2", "3"};
  const char* marks[][2] = {{"firstCorrect", "firstInCorrect"},
                            {"secondCorrect", "secondInCorrect"},
                            {"thirdCorrect", "thirdInCorrect"}};
  for (int i = 0; i < 3; ++i) {
    const ui::Rect face = h->object(faces[i])->rect;
    EXPECT_EQ(face.x + face.w / 2, 540) << faces[i];
    for (const char* m : marks[i]) {
      const ui::Rect mark = h->object(m)->rect;
      EXPECT_GE(mark.x, face.x + face.w) << m << " clears its face";
      EXPECT_LE(mark.x + mark.w, 1080) << m << " stays on the canvas";
      EXPECT_EQ(mark.y + mark.h / 2, face.y + face.h / 2) << m;
    }
  }
}

}  // namespace
}  // namespace ms::test
