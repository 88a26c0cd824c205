#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "e2e/picture.hpp"
#include "platform/engine/ui/look.hpp"

namespace ms::e2e {

// The game's window on the private X server, driven as a child would: real
// pointer clicks and key presses through xdotool (XTEST), screenshots with
// ImageMagick's import. Throws when a tool fails, so a test stops at once.
class GameWindow {
 public:
  // The window of that process, once it is on screen; nothing at the deadline.
  static std::optional<GameWindow> find(pid_t pid, std::chrono::milliseconds timeout);

  int width() const { return width_; }
  int height() const { return height_; }
  // A left click at the centre of a canvas rectangle.
  void tap(const ui::Rect& canvasRect) const;
  // The left button held down at the centre of a canvas rectangle, then let go.
  void buttonDown(const ui::Rect& canvasRect) const;
  void buttonUp() const;
  void key(std::string_view keysym) const;
  // Minimises the window and brings it back, as a window manager's buttons
  // do (both need a window manager on the display).
  void minimise() const;
  void restore() const;
  // What a window manager's close button sends: WM_DELETE_WINDOW.
  void close() const;
  // Saves the window as a PNG and reads it back.
  Picture capture(const std::filesystem::path& png, const std::filesystem::path& scratch) const;

 private:
  GameWindow(unsigned long id, int w, int h) : id_(id), width_(w), height_(h) {}
  std::string id() const { return std::to_string(id_); }

  unsigned long id_;
  int width_, height_;
};

// Runs a shell command with a time limit; its standard output, or an
// exception naming the command when it fails.
std::string runTool(const std::string& command);

// Sends WM_DELETE_WINDOW to a window of the display in $DISPLAY.
bool sendDeleteWindow(unsigned long window);

// Keeps one connection to the X server in $DISPLAY for the rest of the test.
// Xvfb resets when its last client leaves, and a client connecting during the
// reset is turned away: a game started again, or one starting while xdotool
// polls for its window, would then fail to open its window.
void holdServerOpen();

}  // namespace ms::e2e
