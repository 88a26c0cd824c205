#include "platform/sdl/window/software_framebuffer.hpp"

namespace ms::sdl {

// On the desktop the window's surface has the window's pixels.
bool softwareFramebufferAtWindowSize() {
  return false;
}

}  // namespace ms::sdl
