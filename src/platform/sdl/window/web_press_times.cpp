#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/window/press_times.hpp"

// The page's stamp of the press it is dispatching (web/js/press_times.js).
extern "C" {
void ms_press_listen();
double ms_press_time();
}

namespace ms::sdl {
namespace {

// A page stamp further back than this is not on the page's clock (an old
// browser's time since 1970): SDL's own stamp stands.
constexpr double kOldestStampMs = 10000.0;

// Every event passes here as SDL queues it, inside the page's handler of the
// press: the press is stamped with the time the page gives that event.
// SDL's ticks and the page's stamps both count from the page's time origin,
// apart by where SDL started counting.
int filter(void* /*unused*/, SDL_Event* event) {
  const Uint32 type = event->type;
  if (type != SDL_MOUSEBUTTONDOWN && type != SDL_FINGERDOWN && type != SDL_KEYDOWN) return 1;
  const double stamp = ms_press_time();
  const auto ticks = static_cast<double>(SDL_GetTicks64());
  const double at = stamp - (emscripten_get_now() - ticks);
  if (!std::isfinite(stamp) || stamp < 0 || at < ticks - kOldestStampMs) return 1;
  event->common.timestamp = static_cast<Uint32>(static_cast<Uint64>(std::clamp(at, 0.0, ticks)));
  return 1;
}

}  // namespace

PressTimes::PressTimes() {
  ms_press_listen();
  SDL_SetEventFilter(filter, nullptr);
}

PressTimes::~PressTimes() {
  SDL_SetEventFilter(nullptr, nullptr);
}

}  // namespace ms::sdl
