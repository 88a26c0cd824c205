/*
 * Runs frames until one returns false, waiting only between them.
 */
#include "platform/sdl/frame_loop.hpp"

namespace ms::sdl {

void runFrameLoop(std::function<bool()> frame, std::function<void()> wait) {
  while (frame()) wait();
}

}  // namespace ms::sdl
