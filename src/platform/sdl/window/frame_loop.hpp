#pragma once
#include <functional>

namespace ms::sdl {

// Drives the game's frames. `frame` runs one frame and returns false once the
// game is over; `wait` sleeps until the next one is due. On the desktop this
// returns after the last frame. In a browser each frame is one animation
// frame of the page (`wait` is not needed: the browser paces them) and this
// never returns: the page keeps running the frames after main() is left, so
// whatever they use must not live on the caller's stack.
void runFrameLoop(const std::function<bool()>& frame, const std::function<void()>& wait);

}  // namespace ms::sdl
