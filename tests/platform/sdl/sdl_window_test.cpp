// The real window under Xvfb: clicks and keys through xdotool, a screenshot
// read back pixel by pixel, and the redraw-only-on-change rule.
#include <gtest/gtest.h>

#include "platform/sdl/demo/demo_scene.hpp"
#include "platform/sdl/window/colors.hpp"
#include "window_run.hpp"

namespace ms::sdl::e2e {
namespace {

// An 800 x 960 window holds the canvas at half size with 130-pixel bars at
// the sides; this is where a canvas point shows.
constexpr int kBar = 130;
// Canvas x 540, the middle, gives 130 + 270 = 400, the middle of the window. Odd canvas values
// round down.
int windowX(int canvasX) {
  return kBar + canvasX / 2;
}
// There are no bars above or below: 1920 / 2 = 960 is the whole window height.
int windowY(int canvasY) {
  return canvasY / 2;
}

// Holds the answers' expected colours, so that chosenFace can work out the greyed one the
// screenshot test looks for.
ui::Look answerLook() {
  ui::Look look;
  look.background = ui::rgb(0xbfe3f8);
  look.textColor = ui::rgb(0x1d2b3a);
  return look;
}

// Packs a colour as 0xRRGGBB, the form the screenshot's pixels are compared in; alpha is dropped.
std::uint32_t hex(ui::Color c) {
  return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

TEST(SdlWindowTest, ClicksAndKeysPressWhatIsUnderThemAndTheBarsPressNothing) {
  WindowRun w;
  Options options = testOptions();
  // The first name matches no object, so the key has to pass over it and press Answer1.
  options.keyBindings = {{"1", {"NoSuchObject", "Answer1"}}};
  std::vector<std::string> pressed;
  ASSERT_TRUE(w.open(options, [&](engine::Engine& e) {
    demo::buildShowcase(e, "video/intro.mp4");
    // Behind everything and pressable: a press that slipped through the
    // letterbox (or was clamped to the canvas edge) would land here.
    engine::GameObject& under = e.createObject("Under");
    under.rect = {0, 0, 1080, 1920};
    under.look.z = -5;
    under.addButton().onClick([&] { pressed.push_back("Under"); });
    for (const char* name : {"Answer1", "Answer2", "Answer3"}) {
      // The name is captured by value because the loop variable is gone by the time a click comes.
      e.find(name)->button()->onClick([&pressed, name] { pressed.push_back(name); });
    }
    // The first click lands on the chosen answer and must report nothing. The canvas covers window
    // x 130 to 669, so 60 and 790 fall in the bars. Only the click at step 25 and the key at step
    // 30 may add a name, and quitting waits until step 60 so that a late press still shows up.
    addScript(e, {{15, [](auto&) { clickAt(windowX(540), windowY(1035)); }},  // the chosen one
                  {20, [](auto&) { clickAt(60, windowY(1305)); }},            // left bar
                  {22, [](auto&) { clickAt(790, windowY(765)); }},            // right bar
                  {25, [](auto&) { clickAt(windowX(540), windowY(1305)); }},
                  {30, [](auto&) { xdo("windowfocus --sync %1 key 1"); }},
                  {60, [](engine::Engine& en) { en.quit(); }}});
  })) << w.error;
  EXPECT_EQ(w.run(), 0);
  EXPECT_EQ(pressed, (std::vector<std::string>{"Answer3", "Answer1"}));
}

TEST(SdlWindowTest, TheScreenshotShowsEveryWidgetWhereItBelongs) {
  WindowRun w;
  const std::filesystem::path shot = "showcase-800x960.bmp";  // kept in the test's folder
  // A picture left by an earlier run would otherwise be read as this run's if no screenshot were
  // written.
  std::filesystem::remove(shot);
  ASSERT_TRUE(w.open(testOptions(), [&](engine::Engine& e) {
    demo::buildShowcase(e, "video/intro.mp4");
    addScript(e, {{20, [&](auto&) { w.backend->requestScreenshot(shot); }},
                  {24, [](engine::Engine& en) { en.quit(); }}});
  })) << w.error;
  // Loaded before the run starts, so the banner can be on screen when the screenshot is requested
  // at step 20.
  w.ads.load(w.ads.createBanner("test", ads::BannerSize::Standard, ads::BannerPosition::Bottom),
             {});
  ASSERT_EQ(w.run(), 0);
  const auto p = readBmp(shot);
  ASSERT_TRUE(p) << "no screenshot at " << shot;
  ASSERT_EQ(p->width, 800);
  ASSERT_EQ(p->height, 960);

  // Carries just the two fill colours barColor needs to give the expected colour at 0.4.
  ui::Look bar;
  bar.fillColor = ui::rgb(0x3a9ad9);
  bar.fillWarmColor = ui::rgb(0xf08a24);
  struct Spot {
    const char* what;
    int x, y;
    std::uint32_t colour;
  };
  // Positions are window pixels: the answer face at canvas (230, 680) is read at (245, 340). Each
  // point must lie on plain colour, away from text and edges, since the match is exact.
  const Spot spots[] = {
      {"left of the canvas, the scene's own background", 20, 480, 0xfdf6e3},
      {"right of the canvas, the scene's own background", 790, 100, 0xfdf6e3},
      {"scene background", windowX(40), windowY(1000), 0xfdf6e3},
      {"answer face", windowX(230), windowY(680), 0xbfe3f8},
      {"chosen answer, greyed", windowX(230), windowY(950), hex(chosenFace(answerLook()))},
      {"music toggle, on", windowX(500), windowY(1560), 0xa8e0b8},
      {"sound toggle, off", windowX(960), windowY(1560), 0xe9e4da},
      {"bar, filled part", windowX(300), windowY(588), hex(barColor(bar, 0.4f))},
      {"bar, empty part", windowX(700), windowY(588), 0xe6e0d4},
  };
  for (const Spot& s : spots) {
    const std::uint32_t got = p->at(s.x, s.y);
    EXPECT_EQ(got, s.colour) << s.what << ": got " << std::hex << got << " want " << s.colour;
  }
  // Without this, a chosenFace that returned the background unchanged would let the greyed spot
  // pass with no greying at all.
  EXPECT_NE(hex(chosenFace(answerLook())), 0xbfe3f8u);
  // The intro's picture is in its frame, not the frame's plain background.
  EXPECT_NE(p->at(windowX(977), windowY(144)), 0x24303du);
  // The house banner covers the bottom strip.
  int bannerPixels = 0;
  // Samples 53 points, x 135 to 655, along window row 917. More than 40 must differ from the scene
  // background, which leaves room for a few that happen to match it.
  for (int x = kBar + 5; x < 800 - kBar - 5; x += 10) {
    if (p->at(x, windowY(1835)) != 0xfdf6e3u) ++bannerPixels;
  }
  EXPECT_GT(bannerPixels, 40);
}

TEST(SdlWindowTest, AStillScreenIsDrawnOnceAndAChangingOneEveryFrame) {
  struct Case {
    const char* name;
    bool ticking;
  };
  for (const Case c : {Case{"still", false}, Case{"ticking", true}}) {
    WindowRun w;
    Options options = testOptions(540, 960);
    // The still case has no script to quit it, so the frame limit ends both runs.
    options.exitAfterFrames = 60;
    ASSERT_TRUE(w.open(options, [&](engine::Engine& e) {
      engine::GameObject& text = e.createObject("Counter");
      text.rect = {0, 800, 1080, 200};
      text.addText("0");
      if (c.ticking) {
        // Shared by the steps, which run after this callback has returned; a reference to a local
        // counter would dangle.
        auto counter = std::make_shared<int>(0);
        std::vector<Script::Step> steps;
        // One step for each frame from 1 to 60, each setting a new number, so no two frames in a
        // row show the same text.
        for (long f = 1; f <= 60; ++f) {
          steps.push_back({f, [counter](engine::Engine& en) {
                             en.find("Counter")->text()->set(std::to_string(++*counter));
                           }});
        }
        addScript(e, std::move(steps));
      }
    })) << w.error;
    ASSERT_EQ(w.run(), 0);
    // frames counts turns of the loop and is 60 either way; presented is what tells the two cases
    // apart.
    const Backend::Stats s = w.backend->stats();
    EXPECT_EQ(s.frames, 60) << c.name;
    if (c.ticking) {
      EXPECT_GE(s.presented, 59) << c.name;
    } else {
      EXPECT_LE(s.presented, 5) << c.name << ": an unchanged screen was drawn again";
    }
  }
}

}  // namespace
}  // namespace ms::sdl::e2e
