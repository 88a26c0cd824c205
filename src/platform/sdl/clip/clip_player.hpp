#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/result.hpp"

namespace ms::sdl {

class Painter;

// One clip on screen, played by what the platform has: FFmpeg into a texture
// on the desktop, the browser's own <video> element on the web. The build
// picks the implementation; the media sink and the drawer see only this.
class ClipPlayer {
 public:
  enum class State { Playing, Ended, Failed };

  // Fails, saying why, when the clip cannot be opened.
  [[nodiscard]] static Result<std::unique_ptr<ClipPlayer>> open(SDL_Renderer* renderer,
                                                                const std::filesystem::path& path);

  ClipPlayer() = default;
  ClipPlayer(const ClipPlayer&) = delete;
  ClipPlayer& operator=(const ClipPlayer&) = delete;
  virtual ~ClipPlayer() = default;

  // Brings the clip to `now` (real seconds); true when the canvas must be
  // drawn again to show it.
  virtual bool advance(double now) = 0;
  virtual State state() const = 0;
  // Why it failed; empty otherwise.
  virtual const std::string& error() const = 0;
  // Shows the current picture fitted inside `area` (output pixels), keeping
  // its shape.
  virtual void show(Painter& painter, const SDL_FRect& area) const = 0;
};

}  // namespace ms::sdl
