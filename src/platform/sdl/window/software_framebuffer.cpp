#include "platform/sdl/window/software_framebuffer.hpp"

namespace ms::sdl {

// SDL falls back to software itself on a desktop with no GPU.
bool SoftwareOutput::acceleratedDrawing() {
  return true;
}

// On the desktop the window's surface has the window's pixels.
std::unique_ptr<SoftwareOutput> SoftwareOutput::make(SDL_Window*, SDL_Renderer*) {
  return nullptr;
}

}  // namespace ms::sdl
