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
  // The same, without waiting for xdotool to end (it lingers after the key
  // is sent): the caller reads the game's answer as it comes, and times it,
  // then ends the press with finishKey(). -1 when xdotool cannot be started.
  int startKey(const std::string& name) const;
  // Waits for a press from startKey() to end; false when it failed.
  static bool finishKey(int pid);

 private:
  int windowW_, windowH_;
};

}  // namespace ms::bench
