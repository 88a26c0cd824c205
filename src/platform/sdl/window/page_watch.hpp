#pragma once

namespace ms::engine {
class Engine;
}

namespace ms::sdl {

// Ties the game to its browser page. A hidden page (another tab or app, the
// phone locked) pauses the engine at once, music included, and saves the
// settings; shown again, the game goes on where it was. A phone turned
// sideways (the page asks for it upright) pauses it the same way. A page being closed
// or put away (pagehide) saves them too. One watch at a time. On the desktop
// there is no page and the watch does nothing: the window's own events pause
// the game there.
class PageWatch {
 public:
  explicit PageWatch(engine::Engine& engine);
  PageWatch(const PageWatch&) = delete;
  PageWatch& operator=(const PageWatch&) = delete;
  // The web build's destructor and handlers use what the desktop's leaves idle.
  ~PageWatch();  // NOLINT(performance-trivially-destructible)

  void pageHidden(bool hidden);
  void pageSideways(bool sideways);
  void pageClosing();
  // True once after the page was hidden: the frame after is an ordinary one,
  // the time away counts for nothing (no frames run while it is hidden).
  bool takeTimeAway();
  // Each frame: the screen kept on while the scene asks for it (the page's
  // wake lock); the desktop's SDL keeps it on while the game runs.
  void followScene();

 private:
  void follow();  // paused while hidden or sideways

  engine::Engine& engine_;
  bool hidden_ = false;
  bool sideways_ = false;
  bool away_ = false;
  bool screenOn_ = false;
};

}  // namespace ms::sdl
