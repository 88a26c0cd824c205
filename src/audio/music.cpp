/*
 * Copies four stored flags onto four toggles every frame and, when a toggle action runs, writes
 * what that pair of toggles shows back to the store. The actions have to run before the next
 * frame's copy, which sets the toggles from the store again.
 */
#include "audio/music.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/keyed_object.hpp"

namespace ms {
namespace {

using MirroredToggle = engine::KeyedObject<Music>;

constexpr std::array<MirroredToggle, 4> kToggles{{
    {&Music::toggle, keys::kMusicOn},
    {&Music::toggleOff, keys::kMusicOff},
    {&Music::toggleS, keys::kSoundOn},
    {&Music::toggleSOff, keys::kSoundOff},
}};

ui::Toggle* toggleOf(const engine::ObjectRef& ref) {
  engine::GameObject* o = ref.get();
  return o ? o->toggle() : nullptr;
}

bool isOn(const engine::ObjectRef& ref) {
  const ui::Toggle* t = toggleOf(ref);
  return t && t->isOn();
}

// The on toggle is read first and the off toggle last, so off wins a tie.
void storeSwitch(settings::SettingsStore& store, bool onShown, bool offShown,
                 std::string_view onKey, std::string_view offKey) {
  // With both shown, the first block stores on 1 and off 0, then the second turns that into on 0
  // and off 1. With neither shown, nothing is written.
  if (onShown) {
    store.write(onKey, 1);
    store.write(offKey, 0);
  }
  if (offShown) {
    store.write(offKey, 1);
    store.write(onKey, 0);
  }
}

}  // namespace

void Music::onFrame() {
  settings::SettingsStore& store = engine().settings();
  for (const MirroredToggle& m : kToggles) {
    if (ui::Toggle* t = toggleOf(m.in(*this))) t->setOn(store.read(m.key) == 1);
  }
  // Looks at the toggles just set, where a missing one counts as off. A single toggle that is on,
  // in either pair, is enough to skip the defaults.
  const bool noneOn = std::none_of(kToggles.begin(), kToggles.end(),
                                   [this](const MirroredToggle& m) { return isOn(m.in(*this)); });
  if (noneOn) {  // a fresh store: both switches on, shown from the next frame
    store.write(keys::kMusicOn, 1);
    store.write(keys::kSoundOn, 1);
  }
  store.save();
}

void Music::ToggleMusic() {
  storeSwitch(engine().settings(), isOn(toggle), isOn(toggleOff), keys::kMusicOn, keys::kMusicOff);
}

void Music::ToggleSound() {
  storeSwitch(engine().settings(), isOn(toggleS), isOn(toggleSOff), keys::kSoundOn,
              keys::kSoundOff);
}

}  // namespace ms
