#include "platform/sdl/window/press_times.hpp"

#include <SDL_syswm.h>

#include "platform/sdl/window/source_clock.hpp"

namespace ms::sdl {
namespace {

// What the filter keeps between the X server's events: its clock placed on
// ours, and the press the X event just read makes (SDL queues that right
// after the X event's own message).
struct XStamps {
  SourceClock clock;
  Uint32 lastStamp = 0;
  double unwrapped = 0;  // the X stamps in ms, past their 32-bit wrap
  bool stamped = false;
  Uint32 pressType = 0;  // SDL_MOUSEBUTTONDOWN or SDL_KEYDOWN to restamp; 0 for none
  Uint32 pressTicks = 0;
};
XStamps stamps;

#if defined(SDL_VIDEO_DRIVER_X11)
// The X event's own time, for the kinds that carry one; 0 for the rest.
Time timeOf(const XEvent& e) {
  switch (e.type) {
    case ButtonPress:
    case ButtonRelease:
      return e.xbutton.time;
    case KeyPress:
    case KeyRelease:
      return e.xkey.time;
    case MotionNotify:
      return e.xmotion.time;
    case EnterNotify:
    case LeaveNotify:
      return e.xcrossing.time;
    case PropertyNotify:
      return e.xproperty.time;
    default:
      return 0;
  }
}

void readXEvent(const XEvent& e) {
  stamps.pressType = 0;
  const Time time = timeOf(e);
  if (time == 0) return;
  const auto stamp = static_cast<Uint32>(time);
  stamps.unwrapped = stamps.stamped
                         ? stamps.unwrapped + static_cast<Sint32>(stamp - stamps.lastStamp)
                         : static_cast<double>(stamp);
  stamps.lastStamp = stamp;
  stamps.stamped = true;
  const auto arrived = static_cast<double>(SDL_GetTicks64());
  const double at = stamps.clock.place(stamps.unwrapped, arrived);
  if (e.type == ButtonPress) stamps.pressType = SDL_MOUSEBUTTONDOWN;
  if (e.type == KeyPress) stamps.pressType = SDL_KEYDOWN;
  stamps.pressTicks = static_cast<Uint32>(static_cast<Uint64>(at));
}
#endif

// Every event passes here as SDL queues it. The X server's own messages
// are read and dropped (queued, they would wake a still screen's loop).
int filter(void* /*unused*/, SDL_Event* event) {
  if (event->type == SDL_SYSWMEVENT) {
    const SDL_SysWMmsg* msg = event->syswm.msg;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (msg && msg->subsystem == SDL_SYSWM_X11) readXEvent(msg->msg.x11.event);
#endif
    return 0;
  }
  // Presses come from the thread that pumps, as the X server's messages do.
  const bool press = event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_KEYDOWN;
  if (press && event->type == stamps.pressType) {
    event->common.timestamp = stamps.pressTicks;
    stamps.pressType = 0;
  }
  return 1;
}

}  // namespace

PressTimes::PressTimes() {
  stamps = {};
  SDL_SetEventFilter(filter, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

PressTimes::~PressTimes() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
  SDL_SetEventFilter(nullptr, nullptr);
}

}  // namespace ms::sdl
