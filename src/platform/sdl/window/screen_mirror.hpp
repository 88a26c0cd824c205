#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/announcer.hpp"
#include "platform/engine/screen_targets.hpp"
#include "platform/sdl/window/letterbox.hpp"

namespace ms::engine {
class Engine;
}

namespace ms::sdl {

// The screen told to assistive technology. In the browser, every target of
// the screen becomes a real button laid over the canvas where it is drawn
// (Tab, Return and a screen reader press it as a tap would; the cells of a
// table are one grid that Tab stops at once and the arrow keys move through)
// and what the game says goes to a live region; the page's language is the
// player's. On the desktop there is no page and the mirror does nothing. One
// mirror at a time.
class ScreenMirror final : public engine::Announcer {
 public:
  // `turnUpright` is what the page asks of a player holding a phone sideways.
  ScreenMirror(engine::Engine& engine, std::string_view language, std::string_view turnUpright);
  ScreenMirror(const ScreenMirror&) = delete;
  ScreenMirror& operator=(const ScreenMirror&) = delete;
  ~ScreenMirror() override;

  void say(std::string_view text) override;
  // After a drawn frame: the screen's targets, where the letterbox put them.
  void follow(const engine::Engine& engine, const Letterbox& box);

  // From the page: a target pressed (a click or a screen reader's
  // activation), or held down by a key until it comes up.
  void press(engine::ObjectId id);
  void hold(engine::ObjectId id);
  void release();

 private:
  engine::Engine& engine_;
  std::string shown_;  // the targets as last handed to the page
};

// The targets as the page takes them: JSON, each with its name, switch state
// and place in fractions of the output (so the page needs no pixel sizes),
// and a cell of a table with the table's name and its row and column.
std::string mirrorJson(const std::vector<engine::ScreenTarget>& targets, const Letterbox& box);

}  // namespace ms::sdl
