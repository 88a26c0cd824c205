#pragma once

namespace ms::sdl {

// Whether the software renderer's picture is only as large as the window in
// its own units: in a page SDL's framebuffer has the canvas's CSS size, so a
// canvas of the device's pixels would show it in its top-left corner while
// taps map to the whole canvas.
bool softwareFramebufferAtWindowSize();

}  // namespace ms::sdl
