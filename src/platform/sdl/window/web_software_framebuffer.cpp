#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/sdl/core/sdl_handles.hpp"
#include "platform/sdl/window/software_framebuffer.hpp"

// web/js/canvas_output.js: RGBA rows of `w` x `h` pixels onto the canvas at x, y.
extern "C" void ms_canvas_put(const std::uint8_t* pixels, int x, int y, int w, int h);
// web/js/canvas_output.js: 1 when the browser gives a WebGL context.
extern "C" int ms_canvas_has_webgl();

namespace ms::sdl {
namespace {

// The picture in a target texture of the canvas's device pixels, read back
// and put on the canvas (only the part that changed, on a partial frame).
class CanvasOutput final : public SoftwareOutput {
 public:
  CanvasOutput(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  ~CanvasOutput() override { SDL_SetRenderTarget(renderer_, nullptr); }

  void size(int& w, int& h) override {
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    w = std::max(w, 1);
    h = std::max(h, 1);
  }

  // The frame is drawn into the texture, made anew when the canvas changed
  // size, and only between here and end(): SDL maps a finger's place
  // through the renderer's target, so one left set between frames would send
  // every touch to the canvas's corner.
  void begin() override {
    int w = 0, h = 0;
    size(w, h);
    if (!target_ || w != width_ || h != height_) {
      SDL_SetRenderTarget(renderer_, nullptr);
      target_.reset(
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h));
      width_ = w;
      height_ = h;
    }
    if (target_) SDL_SetRenderTarget(renderer_, target_.get());
  }

  void present(const SDL_Rect* part) override {
    if (!target_) return;
    SDL_Rect all{0, 0, width_, height_};
    SDL_Rect area = all;
    if (!part || SDL_IntersectRect(part, &all, &area)) {
      pixels_.resize(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h) * 4);
      if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ABGR8888, pixels_.data(),
                               area.w * 4) == 0) {
        ms_canvas_put(pixels_.data(), area.x, area.y, area.w, area.h);
      }
    }
  }

  void end() override { SDL_SetRenderTarget(renderer_, nullptr); }

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  TextureHandle target_;
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace

bool SoftwareOutput::acceleratedDrawing() {
  return ms_canvas_has_webgl() != 0;
}

std::unique_ptr<SoftwareOutput> SoftwareOutput::make(SDL_Window* window, SDL_Renderer* renderer) {
  return std::make_unique<CanvasOutput>(window, renderer);
}

}  // namespace ms::sdl
