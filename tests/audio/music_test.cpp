// The music and sound switches: the toggles mirror the store every frame, a
// fresh store gets both switches on, and the actions store what the toggles show.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "audio_scene.hpp"
#include "names/settings_keys.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

// musicOn, musicOff, soundOn, soundOff: as stored, or as the four toggles show.
using Four = std::array<int, 4>;
constexpr std::array<std::string_view, 4> kKeys{keys::kMusicOn, keys::kMusicOff, keys::kSoundOn,
                                                keys::kSoundOff};
constexpr std::array<const char*, 4> kToggles{"toggle", "toggleOff", "toggleS", "toggleSOff"};

class AudioMusic : public ::testing::Test {
 protected:
  void open(bool wired = false) {
    engine::SceneRegistry scenes;
    scenes.add("MainMenu", [wired](engine::Engine& e) { audiotest::buildSwitches(e, wired); });
    harness = std::make_unique<headless::Harness>(std::move(scenes), store, random);
    harness->step();
  }
  void store4(const Four& v) {
    for (std::size_t i = 0; i < 4; ++i) store.write(kKeys[i], v[i]);
  }
  Four stored() const {
    Four v{};
    for (std::size_t i = 0; i < 4; ++i) v[i] = store.read(kKeys[i]);
    return v;
  }
  Four shown() const {
    Four v{};
    for (std::size_t i = 0; i < 4; ++i) v[i] = harness->toggleOn(kToggles[i]) ? 1 : 0;
    return v;
  }
  Music& music() const { return *harness->object("music")->getComponent<Music>(); }

  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::unique_ptr<headless::Harness> harness;
};

struct MirrorCase {
  const char* name;
  Four before;
  Four shown1, stored1;  // after the first frame
  Four shown2;           // after the second
};
void PrintTo(const MirrorCase& c, std::ostream* os) {
  *os << c.name;
}

class AudioMusicMirror : public AudioMusic, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(AudioMusicMirror, FirstTwoFrames) {
  const MirrorCase& c = GetParam();
  store4(c.before);
  open();
  EXPECT_EQ(shown(), c.shown1);
  EXPECT_EQ(stored(), c.stored1);
  harness->step();
  EXPECT_EQ(shown(), c.shown2);
  EXPECT_EQ(stored(), c.stored1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioMusicMirror,
    ::testing::Values(
        MirrorCase{
            "FreshStoreSwitchesBothOn", {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 1, 0}, {1, 0, 1, 0}},
        MirrorCase{"OffStaysOff", {0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}},
        // One chosen switch keeps the other unchosen: no default.
        MirrorCase{
            "UnchosenSoundStaysUnchosen", {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}},
        MirrorCase{"BothFlagsShowBoth", {1, 1, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}},
        // Only exactly 1 turns a toggle on, so an edited 2 counts as nothing.
        MirrorCase{
            "EditedTwoGetsTheDefault", {2, 0, 0, 2}, {0, 0, 0, 0}, {1, 0, 1, 2}, {1, 0, 1, 0}}));

TEST_F(AudioMusic, SavesEveryFrame) {
  open();
  EXPECT_EQ(store.saveCount(), 1u) << "the default is saved in the frame that writes it";
  store.write(keys::kCanvas, 1);
  harness->step();
  EXPECT_EQ(store.saveCount(), 2u);
}

struct ActionCase {
  const char* name;
  void (Music::*action)();
  Four toggles;  // what the four toggles show when the action runs
  Four stored;   // afterwards; every key starts at 5
};
void PrintTo(const ActionCase& c, std::ostream* os) {
  *os << c.name;
}

class AudioMusicAction : public AudioMusic, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(AudioMusicAction, StoresWhatTheTogglesShow) {
  const ActionCase& c = GetParam();
  open();
  store4({5, 5, 5, 5});
  for (std::size_t i = 0; i < 4; ++i)
    harness->object(kToggles[i])->toggle()->setOn(c.toggles[i] == 1);
  (music().*c.action)();
  EXPECT_EQ(stored(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioMusicAction,
    ::testing::Values(
        ActionCase{"MusicOn", &Music::ToggleMusic, {1, 0, 1, 1}, {1, 0, 5, 5}},
        ActionCase{"MusicOff", &Music::ToggleMusic, {0, 1, 0, 0}, {0, 1, 5, 5}},
        ActionCase{"MusicBothMeansOff", &Music::ToggleMusic, {1, 1, 0, 0}, {0, 1, 5, 5}},
        ActionCase{"MusicNeitherWritesNothing", &Music::ToggleMusic, {0, 0, 1, 0}, {5, 5, 5, 5}},
        ActionCase{"SoundOn", &Music::ToggleSound, {1, 1, 1, 0}, {5, 5, 1, 0}},
        ActionCase{"SoundBothMeansOff", &Music::ToggleSound, {0, 0, 1, 1}, {5, 5, 0, 1}},
        ActionCase{"SoundNeitherWritesNothing", &Music::ToggleSound, {1, 0, 0, 0}, {5, 5, 5, 5}}));

// Wired as switch pairs: a press chooses, and the mirror's own flag changes
// never reach the actions.
struct PressCase {
  const char* name;
  Four before;
  const char* pressed;
  Four after;  // stored, and shown from the next frame
};
void PrintTo(const PressCase& c, std::ostream* os) {
  *os << c.name;
}

class AudioSwitchPairPress : public AudioMusic, public ::testing::WithParamInterface<PressCase> {};

TEST_P(AudioSwitchPairPress, PressChoosesThePressedToggle) {
  const PressCase& c = GetParam();
  store4(c.before);
  open(true);
  ASSERT_TRUE(harness->tap(c.pressed));
  EXPECT_EQ(stored(), c.after);
  harness->step();
  EXPECT_EQ(shown(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSwitchPairPress,
    ::testing::Values(PressCase{"MusicOff", {1, 0, 1, 0}, "toggleOff", {0, 1, 1, 0}},
                      PressCase{"MusicBackOn", {0, 1, 1, 0}, "toggle", {1, 0, 1, 0}},
                      PressCase{"SoundOff", {1, 0, 1, 0}, "toggleSOff", {1, 0, 0, 1}},
                      PressCase{
                          "PressOnTheOnToggleKeepsItOn", {1, 0, 0, 1}, "toggle", {1, 0, 0, 1}},
                      // A press settles contradictory flags to the pressed side.
                      PressCase{"PressSettlesBothFlags", {1, 1, 1, 0}, "toggle", {1, 0, 1, 0}}));

TEST_F(AudioMusic, SwitchPairsIgnoreTheMirrorsChanges) {
  store4({1, 0, 1, 0});
  open(true);
  store4({1, 1, 0, 1});  // an edited store: the mirror turns flags on and off
  harness->run(0.1);
  EXPECT_EQ(shown(), (Four{1, 1, 0, 1}));
  EXPECT_EQ(stored(), (Four{1, 1, 0, 1})) << "only a press stores a switch";
}

TEST(AudioSwitchPair, ActionSeesThePressedToggleOnAndTheOtherOff) {
  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::vector<std::string> seen;
  engine::SceneRegistry scenes;
  scenes.add("Switch", [&seen](engine::Engine& e) {
    auto& on = e.createObject("on");
    auto& off = e.createObject("off");
    on.addToggle();
    off.addToggle().setOn(true);
    wireSwitchPair(on, off, [&on, &off, &seen] {
      seen.push_back(std::string(on.toggle()->isOn() ? "on" : "-") +
                     (off.toggle()->isOn() ? "off" : "-"));
    });
  });
  headless::Harness h(std::move(scenes), store, random);
  h.step();
  ASSERT_TRUE(h.tap("on"));
  ASSERT_TRUE(h.tap("off"));
  EXPECT_EQ(seen, (std::vector<std::string>{"on-", "-off"}));
}

}  // namespace
}  // namespace ms
