// The intro: the main menu opens when the clip ends or fails, and "Canvas"
// says so, whatever the last run left in the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "intro/video_controller.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

class IntroVideo : public ::testing::Test {
 protected:
  // Build index 0: the clip on "clip", the controller on "intro" (or on the
  // clip itself); 1 "MainMenu", whose builds are counted.
  void open(headless::HeadlessMedia::VideoPlan plan, bool controllerOnClip = false) {
    engine::SceneRegistry scenes;
    scenes.add(std::string(build::kIntroName), [controllerOnClip](engine::Engine& e) {
      auto& clip = e.createObject("clip");
      clip.addVideo("intro.mp4");
      auto& holder = controllerOnClip ? clip : e.createObject("intro");
      holder.addComponent<VideoController>().videoPlayer = clip;
    });
    scenes.add(std::string(build::kMainMenuName), [this](engine::Engine& e) {
      ++menuLoads;
      e.createObject("menu");
    });
    harness = std::make_unique<headless::Harness>(std::move(scenes), store, random);
    harness->media().setVideoPlan(std::move(plan));
    harness->step();
  }
  int scene() const { return harness->engine().activeSceneIndex(); }
  media::VideoPlayer& player() const { return *harness->object("clip")->video(); }

  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::unique_ptr<headless::Harness> harness;
  int menuLoads = 0;
};

TEST_F(IntroVideo, EndOfTheClipOpensTheMenuOnceWithItsPanelShown) {
  store.write(keys::kCanvas, 1);  // the last run ended inside a quiz
  open({.seconds = 2.0});
  harness->run(1.9);
  EXPECT_EQ(scene(), build::kIntro) << "the clip is still playing";
  harness->run(0.2);
  EXPECT_EQ(scene(), build::kMainMenu);
  EXPECT_FALSE(harness->exists("clip"));
  EXPECT_EQ(store.read(keys::kCanvas), 0);
  harness->run(3.0);
  EXPECT_EQ(menuLoads, 1);
}

TEST_F(IntroVideo, PlaybackErrorOpensTheMenuAtOnce) {
  store.write(keys::kCanvas, 1);
  open({.seconds = 30.0, .fails = true});
  harness->step();  // the error is reported
  harness->step();  // the menu replaces the intro
  EXPECT_EQ(scene(), build::kMainMenu);
  EXPECT_EQ(store.read(keys::kCanvas), 0);
  EXPECT_EQ(harness->logCount("could not open the clip"), 0) << "the error text is dropped";
}

TEST_F(IntroVideo, OnlyTheFirstErrorRequestsALoad) {
  open({.seconds = 30.0});
  player().raiseError("decode error");
  EXPECT_TRUE(harness->engine().loadPending());
  EXPECT_EQ(store.read(keys::kCanvas), 0);
  store.write(keys::kCanvas, 1);  // marks whether a later handler runs
  player().raiseError("decode error");
  player().raiseError("decode error");
  EXPECT_EQ(store.read(keys::kCanvas), 1) << "the error handler took itself off";
  player().raiseEndReached();
  EXPECT_EQ(store.read(keys::kCanvas), 0) << "the end handler is still there";
}

TEST_F(IntroVideo, ControllerGoneBeforeItsClipLeavesNoHandler) {
  open({.seconds = 30.0});
  harness->engine().destroy(*harness->object("intro"));
  harness->step();  // its memory is released
  player().raiseEndReached();
  player().raiseError("decode error");
  EXPECT_FALSE(harness->engine().loadPending());
}

TEST_F(IntroVideo, ControllerOnTheClipItself) {
  open({.seconds = 1.0}, true);
  harness->run(1.1);
  EXPECT_EQ(scene(), build::kMainMenu);
}

}  // namespace
}  // namespace ms
