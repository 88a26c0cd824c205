#include <emscripten/emscripten.h>

#include "platform/sdl/window/frame_loop.hpp"

namespace ms::sdl {
namespace {

void oneFrame(void* arg) {
  auto* frame = static_cast<std::function<bool()>*>(arg);
  if ((*frame)()) return;
  emscripten_cancel_main_loop();
  delete frame;
}

}  // namespace

// One frame per animation frame of the page (fps 0). The frame function goes
// to the heap: emscripten leaves main() by unwinding the stack.
void runFrameLoop(const std::function<bool()>& frame, const std::function<void()>& /*wait*/) {
  auto* held = new std::function<bool()>(frame);
  emscripten_set_main_loop_arg(oneFrame, held, 0, /*simulate_infinite_loop=*/1);
}

}  // namespace ms::sdl
