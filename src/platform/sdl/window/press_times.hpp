#pragma once
#include <SDL.h>

namespace ms::sdl {

// The times the engine counts a new screen's settle time in (see
// engine::PressTime): seconds on SDL's tick clock. SDL stamps an event when it
// takes it from the system, which is a whole frame late when that frame is
// slow; where the system says when a press really happened (the X server's
// stamp on the desktop, the page event's own in the browser), the press is
// stamped with that instead as it comes in. One at a time: it holds SDL's
// event filter while it lives.
class PressTimes {
 public:
  PressTimes();
  ~PressTimes();
  PressTimes(const PressTimes&) = delete;
  PressTimes& operator=(const PressTimes&) = delete;

  // The event clock now.
  static double now();
  // When the event happened, on the event clock.
  static double of(const SDL_Event& event);
};

}  // namespace ms::sdl
