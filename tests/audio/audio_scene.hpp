#pragma once
#include <string>

#include "audio/music.hpp"
#include "audio/switch_pair.hpp"
#include "platform/engine/engine.hpp"

namespace ms::audiotest {

// The music and sound screen: toggles named after Music's fields, on the
// object "music". With `wired`, each switch's two toggles are a switch pair.
inline void buildSwitches(engine::Engine& e, bool wired) {
  auto& music = e.createObject("music").addComponent<Music>();
  auto toggle = [&e](const char* name) -> engine::GameObject& {
    auto& o = e.createObject(name);
    o.addToggle();
    return o;
  };
  auto& musicOn = toggle("toggle");
  auto& musicOff = toggle("toggleOff");
  auto& soundOn = toggle("toggleS");
  auto& soundOff = toggle("toggleSOff");
  music.toggle = musicOn;
  music.toggleOff = musicOff;
  music.toggleS = soundOn;
  music.toggleSOff = soundOff;
  if (wired) {
    wireSwitchPair(musicOn, musicOff, music.action(&Music::ToggleMusic));
    wireSwitchPair(soundOn, soundOff, music.action(&Music::ToggleSound));
  }
}

}  // namespace ms::audiotest
