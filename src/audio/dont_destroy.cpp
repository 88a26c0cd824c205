/*
 * Keeps one object alive across scene loads and makes its two audio sources follow the stored
 * switches. The pointer to that object sits in the engine's context: creation claims it,
 * destruction releases it, and a copy that finds it taken destroys itself.
 */
#include "audio/dont_destroy.hpp"

#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"

namespace ms {
namespace {

struct PersistentObject {
  DontDestroy* live = nullptr;
};

media::AudioSource* sourceOf(const engine::ObjectRef& ref) {
  engine::GameObject* o = ref.get();
  return o ? o->audio() : nullptr;
}

// Pause comes after unpause, so a switch whose two flags are both set stays
// paused; a switch never chosen (both 0) leaves its source alone.
void applySwitch(settings::SettingsStore& store, media::AudioSource* source, std::string_view onKey,
                 std::string_view offKey) {
  if (!source) return;
  if (store.read(onKey) == 1) source->unpause();
  if (store.read(offKey) == 1) source->pause();
}

}  // namespace

DontDestroy* DontDestroy::instance(engine::Engine& game) {
  return game.context().get<PersistentObject>().live;
}

void DontDestroy::onCreate() {
  DontDestroy*& live = engine().context().get<PersistentObject>().live;
  // The early return leaves `live` on the first object, and the copy is never marked to be kept
  // across loads.
  if (live) {
    engine().destroy(gameObject());
    return;
  }
  live = this;
  engine().keepAcrossLoads(gameObject());
}

void DontDestroy::onFrame() {
  settings::SettingsStore& store = engine().settings();
  applySwitch(store, sourceOf(mySound), keys::kSoundOn, keys::kSoundOff);
  applySwitch(store, sourceOf(myAudio), keys::kMusicOn, keys::kMusicOff);
}

void DontDestroy::onAfterLoad(int /*buildIndex*/) {
  // A value other than 0 or 1 leaves `game` as it was.
  const int canvas = engine().settings().read(keys::kCanvas);
  if (canvas == 1) game.setShown(false);
  if (canvas == 0) game.setShown(true);
}

void DontDestroy::onDestroy() {
  DontDestroy*& live = engine().context().get<PersistentObject>().live;
  // A rejected copy is destroyed too; without this test it would clear the pointer to the object
  // still in use.
  if (live == this) live = nullptr;
}

}  // namespace ms
