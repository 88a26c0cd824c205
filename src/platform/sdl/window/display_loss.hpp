#pragma once
#include <functional>

namespace ms::sdl {

// Xlib ends the process when its connection to the X server breaks (the
// server stopped, the session ended); nothing can go on drawing. While one of
// these lives, `lastWords` runs first, on the main thread where Xlib noticed,
// so the game can save; then Xlib ends the game with status 1. Does nothing
// when SDL does not draw through X11.
class DisplayLossGuard {
 public:
  explicit DisplayLossGuard(std::function<void()> lastWords);
  DisplayLossGuard(const DisplayLossGuard&) = delete;
  DisplayLossGuard& operator=(const DisplayLossGuard&) = delete;
  ~DisplayLossGuard();

 private:
  [[maybe_unused]] bool installed_ = false;  // the web build installs nothing
};

}  // namespace ms::sdl
