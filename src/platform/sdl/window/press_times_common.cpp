#include <algorithm>

#include "platform/sdl/window/press_times.hpp"

namespace ms::sdl {

double PressTimes::now() {
  return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

double PressTimes::of(const SDL_Event& event) {
  // The stamp is the low 32 bits of the ticks: it lies at most that far back.
  const Uint64 ticks = SDL_GetTicks64();
  const Uint32 ago = static_cast<Uint32>(ticks) - event.common.timestamp;
  return static_cast<double>(ticks - std::min<Uint64>(ago, ticks)) / 1000.0;
}

}  // namespace ms::sdl
