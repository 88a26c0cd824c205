#pragma once
#include <string>
#include <string_view>

namespace ms::bench {

// A child's taps and key presses on the game's window, through xdotool, in
// window coordinates worked out from the real scene builders.
class GameInput {
 public:
  GameInput(int windowW, int windowH) : windowW_(windowW), windowH_(windowH) {}
  // Clicks the middle of a main-menu object, e.g. "play1_plus".
  bool clickMenuObject(std::string_view name) const;
  // Presses a key by its X name, e.g. "1" (the game's first answer slot).
  bool key(const std::string& name) const;

 private:
  int windowW_, windowH_;
};

}  // namespace ms::bench
