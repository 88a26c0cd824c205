#pragma once
#include <SDL.h>

#include <string>

#include "platform/base/result.hpp"
#include "platform/sdl/core/sdl_handles.hpp"
#include "platform/sdl/core/warnings.hpp"
#include "platform/sdl/window/options.hpp"
#include "platform/sdl/window/software_framebuffer.hpp"

namespace ms::sdl {

// SDL itself, the window and its renderer, owned together and torn down in
// the right order.
class Window {
 public:
  // Fails, saying why (SDL's own reason included), when there is no window.
  [[nodiscard]] Result<> open(const Options& options, Warnings& warnings);
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // The drawable size in pixels (larger than the window's on HiDPI screens).
  void outputSize(int& w, int& h) const;
  // Takes the window off the screen at once (quitting), before the teardown.
  void hide();
  // True when the renderer draws into the window's own surface (software),
  // whose pixels stay from frame to frame, so a frame may redraw a part only.
  bool keepsPixels() const;
  // A frame is drawn from beginFrame() to endFrame(), presented or not.
  void beginFrame() {
    if (output_) output_->begin();
  }
  void endFrame() {
    if (output_) output_->end();
  }
  // Shows the frame drawn since the last present: whole, or only `part`.
  void present(const SDL_Rect* part);
  // The window's icon from the assets; decoded after the first frame is up,
  // since nothing shows it before (a missing icon is one warning).
  void setIcon(const Options& options, Warnings& warnings);
  // What is drawn so far this frame (before it is presented), as .png or .bmp.
  [[nodiscard]] Result<> saveScreenshot(const std::string& path) const;

 private:
  Result<> createWindow(const SDL_Rect& place, Uint32 flags);
  Result<> createRenderer(const Options& options, Warnings& warnings);

  // In the order they start; they stop the other way: the renderer before
  // its window, both before TTF and SDL quit.
  Started<SDL_Quit> sdl_;
  Started<TTF_Quit> ttf_;
  WindowHandle window_;
  RendererHandle renderer_;
  std::unique_ptr<SoftwareOutput> output_;  // its texture goes before the renderer
};

}  // namespace ms::sdl
