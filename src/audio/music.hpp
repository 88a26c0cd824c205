#pragma once
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

namespace ms {

// The music and sound switches. Each switch is a pair of opposite flags in
// the store and a pair of toggles that mirror them every frame; the store is
// saved every frame. A fresh store gets both switches on.
class Music final : public engine::Component {
 public:
  // Objects carrying a Toggle.
  engine::ObjectRef toggle;      // music on   ("musicOn")
  engine::ObjectRef toggleOff;   // music off  ("musicOff")
  engine::ObjectRef toggleS;     // sound on   ("soundOn")
  engine::ObjectRef toggleSOff;  // sound off  ("soundOff")

  // The music toggles' action: stores what the toggles show; with both on,
  // the music ends up off.
  void ToggleMusic();
  // The same for the sound toggles.
  void ToggleSound();

 private:
  void onFrame() override;  // the mirror
};

}  // namespace ms
