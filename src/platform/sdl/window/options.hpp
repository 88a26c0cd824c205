#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ms::sdl {

// How the SDL back end opens: the command line of the game fills this in.
struct Options {
  int windowWidth = 0;  // 0 x 0: 540 x 960, or smaller to fit the screen (portrait 9:16)
  int windowHeight = 0;
  bool fullscreen = false;
  bool softwareRenderer = false;  // --renderer software
  bool noAudio = false;
  // The desktop entry's id: the window's class on X11 and its app id on
  // Wayland, so a dock matches the window to the entry. Empty: SDL's own.
  std::string appId;
  std::filesystem::path assetsDir;  // holds fonts/, sounds/, video/, images/
  long exitAfterFrames = 0;         // > 0: quit after that many frames (benchmarks, tests)
  std::string bannerImage =
      "banner.png";  // under images/: the house banner, in the player's language
  // The scene (build index) the player keeps coming back to: what it last
  // drew stays cached while other scenes are shown. -1: none.
  int homeScene = -1;
  // The player's language ("de"; empty for English), which the page's
  // mirror of the screen is marked with.
  std::string language;
  // Asked of a player holding a phone sideways (the game waits meanwhile).
  std::string turnUpright = "Turn your phone upright to play";
  // A key's SDL name ("1", "Escape") and the objects it presses: the first
  // shown object with one of the names, in the order given.
  std::vector<std::pair<std::string, std::vector<std::string>>> keyBindings;
  // Saves what the game holds, when the process must end at once (the
  // display went away) and cannot return through the frame loop.
  std::function<void()> saveNow;
};

}  // namespace ms::sdl
