#include "platform/sdl/window/software_framebuffer.hpp"

namespace ms::sdl {

bool softwareFramebufferAtWindowSize() {
  return true;
}

}  // namespace ms::sdl
