#pragma once
#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace ms {

// The persistent object: one for the whole run, kept across scene loads. It
// applies the music and sound switches to its two sources every frame and,
// after every load, shows `game` in the main menu and hides it elsewhere, as
// "Canvas" says. A copy made when its scene is entered again removes itself,
// so the music plays on without a restart.
//
// Put it on a root object that stays shown; `game` and the sources are its
// children. The sources play from creation: this only pauses and unpauses.
class DontDestroy final : public engine::Component {
 public:
  // The game's live persistent object; none until the first is created, and
  // none again once it is destroyed.
  static DontDestroy* instance(engine::Engine& game);

  engine::ObjectRef game;     // the main menu's music and sound panel
  engine::ObjectRef myAudio;  // carries the music source
  engine::ObjectRef mySound;  // carries the sound source

 private:
  void onCreate() override;
  void onFrame() override;  // the switch step
  void onAfterLoad(int buildIndex) override;
  void onDestroy() override;
};

}  // namespace ms
