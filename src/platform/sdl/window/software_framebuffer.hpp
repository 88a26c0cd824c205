#pragma once
#include <SDL.h>

#include <memory>

namespace ms::sdl {

// Where the software renderer's picture goes when it is not the window's own
// surface. On the desktop that surface has the window's pixels and nothing
// else is needed. In a page SDL's framebuffer has only the canvas's CSS size
// (a blurred picture at device scale 2, or one in the canvas's top-left
// corner), so there the picture is drawn into a texture as large as the
// canvas's device pixels and the page puts it on the canvas.
class SoftwareOutput {
 public:
  // Whether a GPU may draw: false in a page without WebGL.
  static bool acceleratedDrawing();
  // Made once the software renderer is; null where the window's surface serves.
  static std::unique_ptr<SoftwareOutput> make(SDL_Window* window, SDL_Renderer* renderer);
  SoftwareOutput() = default;
  SoftwareOutput(const SoftwareOutput&) = delete;
  SoftwareOutput& operator=(const SoftwareOutput&) = delete;
  virtual ~SoftwareOutput() = default;

  // The picture's size in pixels: the window's.
  virtual void size(int& w, int& h) = 0;
  // A frame is drawn from begin() to end(), presented or not.
  virtual void begin() = 0;
  virtual void end() = 0;
  // Shows the frame drawn since the last present: whole, or only `part`.
  virtual void present(const SDL_Rect* part) = 0;
};

}  // namespace ms::sdl
