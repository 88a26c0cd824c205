#pragma once
#include <SDL.h>

#include <string>

#include "platform/sdl/options.hpp"
#include "platform/sdl/warnings.hpp"

namespace ms::sdl {

// SDL itself, the window and its renderer, owned together and torn down in
// the right order.
class Window {
 public:
  // False, with `error` saying why (SDL's own reason included), on failure.
  bool open(const Options& options, Warnings& warnings, std::string& error);
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The drawable size in pixels (larger than the window's on HiDPI screens).
  void outputSize(int& w, int& h) const;
  // Takes the window off the screen at once (quitting), before the teardown.
  void hide();
  // What is drawn so far this frame (before it is presented), as .png or .bmp.
  bool saveScreenshot(const std::string& path, std::string& error) const;

 private:
  bool createRenderer(const Options& options, Warnings& warnings, std::string& error);
  void setIcon(const Options& options, Warnings& warnings);

  bool sdl_ = false, ttf_ = false, image_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace ms::sdl
