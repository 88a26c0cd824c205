/*
 * Alternates frame and wait; a final false skips the wait.
 */
#include "platform/sdl/window/frame_loop.hpp"

namespace ms::sdl {

void runFrameLoop(const std::function<bool()>& frame, const std::function<void()>& wait) {
  while (frame()) wait();
}

}  // namespace ms::sdl
