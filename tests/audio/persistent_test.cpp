// The persistent object: one for the whole run, carrying the music and the
// ambient sound across loads, pausing them by the switches, and showing its
// menu panel only where "Canvas" says the main menu is entered.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "audio/dont_destroy.hpp"
#include "names/settings_keys.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

using media::AudioCall;

// Build index 0 "MainMenu" creates the persistent object "persistent" with
// its children "game", "music" (looping) and "ambient"; 1 "Play1" is empty.
engine::SceneRegistry scenes() {
  engine::SceneRegistry list;
  list.add("MainMenu", [](engine::Engine& e) {
    auto& root = e.createObject("persistent");
    auto& keeper = root.addComponent<DontDestroy>();
    keeper.game = e.createObject("game", &root);
    auto& music = e.createObject("music", &root);
    // playOnCreate accounts for the one Play call that the tests count, so a rebuilt copy of this
    // scene that got as far as playing its own music would raise that count.
    music.addAudio("music.ogg", {.playOnCreate = true, .loop = true});
    auto& ambient = e.createObject("ambient", &root);
    ambient.addAudio("ambient.ogg", {.playOnCreate = true, .loop = true, .volume = 0.3f});
    keeper.myAudio = music;
    keeper.mySound = ambient;
  });
  list.add("Play1", [](engine::Engine& e) { e.createObject("quiz"); });
  return list;
}

// Each test starts one frame into build index 0. The harness is declared after the store and the
// random source it is built on, so it is destroyed before them. Values a test writes to the store
// take effect on a later step or load.
class AudioPersistent : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<headless::Harness>(scenes(), store, random);
    harness->step();
  }
  // A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
  void load(int index) {
    ASSERT_TRUE(harness->engine().loadScene(index));
    harness->step();
  }
  // Counts by name instead of looking one object up, because a second copy that failed to remove
  // itself would show only as a count of 2.
  int live(std::string_view name) const {
    int n = 0;
    for (auto* o : harness->engine().liveObjects()) n += o->name() == name ? 1 : 0;
    return n;
  }
  DontDestroy* persistent() const { return DontDestroy::instance(harness->engine()); }
  int calls(const char* source, AudioCall call) const { return harness->audioCalls(source, call); }
  // Dereferences without a check, so the name must belong to a live object that has audio, such as
  // "music" or "ambient".
  media::AudioSource& source(const char* name) const { return *harness->object(name)->audio(); }

  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::unique_ptr<headless::Harness> harness;
};

TEST_F(AudioPersistent, OneObjectForTheWholeRunAndTheMusicNeverRestarts) {
  DontDestroy* first = persistent();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, harness->object("persistent")->getComponent<DontDestroy>());
  load(1);
  EXPECT_TRUE(harness->exists("music")) << "kept across the load";
  load(0);  // its scene again: the new copy removes itself
  load(1);
  load(0);
  EXPECT_EQ(persistent(), first);
  EXPECT_EQ(live("persistent"), 1);
  EXPECT_EQ(live("game"), 1);
  // The scene was built three times, at the start and on both load(0) calls, with playOnCreate set
  // each time. A count of 1 shows that neither later copy started its music.
  EXPECT_EQ(calls("music", AudioCall::Play), 1);
  EXPECT_EQ(calls("ambient", AudioCall::Play), 1);
  EXPECT_TRUE(source("music").playing());
}

TEST_F(AudioPersistent, ANewObjectTakesOverOnceTheOldOneIsGone) {
  harness->engine().destroy(*harness->object("persistent"));
  // No step runs between the destroy and this check, so the instance must be gone at once.
  EXPECT_EQ(persistent(), nullptr);
  load(0);
  ASSERT_NE(persistent(), nullptr);
  EXPECT_EQ(persistent(), harness->object("persistent")->getComponent<DontDestroy>());
  load(1);
  EXPECT_EQ(live("persistent"), 1) << "the new one is kept as well";
}

// A stored "Canvas" value, the panel's state set by hand before a load, and the state expected
// after it.
struct CanvasCase {
  int canvas;
  bool shownBefore;
  bool shownAfter;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// struct.
void PrintTo(const CanvasCase& c, std::ostream* os) {
  *os << "Canvas " << c.canvas << (c.shownBefore ? ", shown" : ", hidden");
}

class AudioPersistentCanvas : public AudioPersistent,
                              public ::testing::WithParamInterface<CanvasCase> {};

TEST_P(AudioPersistentCanvas, AppliedAfterEveryLoad) {
  const CanvasCase& c = GetParam();
  // Setting the state by hand first is what lets a case tell "left alone" from "shown" or
  // "hidden".
  harness->object("game")->setShown(c.shownBefore);
  store.write(keys::kCanvas, c.canvas);
  load(1);
  EXPECT_EQ(harness->shown("game"), c.shownAfter);
}

// 1 hides a shown panel and 0 shows a hidden one. The value 2 is tried from both states, since one
// alone could not prove that the panel is left as it was.
INSTANTIATE_TEST_SUITE_P(Cases, AudioPersistentCanvas,
                         ::testing::Values(CanvasCase{1, true, false}, CanvasCase{0, false, true},
                                           CanvasCase{2, true, true}, CanvasCase{2, false, false},
                                           CanvasCase{-1, false, false}));

TEST_F(AudioPersistent, PanelFollowsCanvasInTheSceneThatCreatesIt) {
  // The old harness goes first, while the store stays, so the second one starts with kept settings
  // as a new run would.
  harness.reset();
  store.write(keys::kCanvas, 1);  // left over from a run that ended in a quiz
  harness = std::make_unique<headless::Harness>(scenes(), store, random);
  harness->step();
  EXPECT_FALSE(harness->shown("game"));
}

// On and off are separate stored flags for each source, so both can be 1 or both 0, and the cases
// cover these mixtures too.
struct SwitchCase {
  const char* name;
  int musicOn, musicOff, soundOn, soundOff;
  // Calls on one frame: unpause, pause; and whether the source ends paused.
  int musicUnpause, musicPause;
  bool musicPaused;
  int ambientUnpause, ambientPause;
  bool ambientPaused;
};
void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << c.name;
}

class AudioPersistentSwitch : public AudioPersistent,
                              public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioPersistentSwitch, OneFrame) {
  const SwitchCase& c = GetParam();
  store.write(keys::kMusicOn, c.musicOn);
  store.write(keys::kMusicOff, c.musicOff);
  store.write(keys::kSoundOn, c.soundOn);
  store.write(keys::kSoundOff, c.soundOff);
  // Drops the calls logged during SetUp, so the counts below belong to the single frame that
  // follows.
  harness->media().clearAudioLog();
  harness->step();
  EXPECT_EQ(calls("music", AudioCall::Unpause), c.musicUnpause);
  EXPECT_EQ(calls("music", AudioCall::Pause), c.musicPause);
  EXPECT_EQ(source("music").paused(), c.musicPaused);
  EXPECT_EQ(calls("ambient", AudioCall::Unpause), c.ambientUnpause);
  EXPECT_EQ(calls("ambient", AudioCall::Pause), c.ambientPause);
  EXPECT_EQ(source("ambient").paused(), c.ambientPaused);
}

// In BothFlagsPause each source gets one unpause and one pause and must end paused, so the pause
// has to come last. EditedValuesDoNothing holds that a flag acts only when it is exactly 1: 2, -1
// and 3 cause no call.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioPersistentSwitch,
    ::testing::Values(SwitchCase{"BothOn", 1, 0, 1, 0, 1, 0, false, 1, 0, false},
                      SwitchCase{"MusicOffSoundUnchosen", 0, 1, 0, 0, 0, 1, true, 0, 0, false},
                      SwitchCase{"BothFlagsPause", 1, 1, 1, 1, 1, 1, true, 1, 1, true},
                      SwitchCase{"SoundOffMusicOn", 1, 0, 0, 1, 1, 0, false, 0, 1, true},
                      SwitchCase{"EditedValuesDoNothing", 2, -1, 3, 2, 0, 0, false, 0, 0, false}));

TEST_F(AudioPersistent, MusicSwitchedBackOnGoesOnWhereItStopped) {
  store.write(keys::kMusicOff, 1);
  harness->run(0.05);  // three frames
  EXPECT_EQ(calls("music", AudioCall::Pause), 3) << "paused on every frame while off";
  EXPECT_TRUE(source("music").paused());
  // The off flag has to be cleared as well: with both flags at 1 the pause wins, as in
  // BothFlagsPause.
  store.write(keys::kMusicOff, 0);
  store.write(keys::kMusicOn, 1);
  harness->step();
  EXPECT_FALSE(source("music").paused());
  EXPECT_TRUE(source("music").playing());
  EXPECT_EQ(calls("music", AudioCall::Play), 1) << "unpaused, not started again";
}

}  // namespace
}  // namespace ms
