/*
 * The web build's answer is fixed: true, with no runtime check.
 */
#include "platform/sdl/software_framebuffer.hpp"

namespace ms::sdl {

bool softwareFramebufferAtWindowSize() {
  return true;
}

}  // namespace ms::sdl
