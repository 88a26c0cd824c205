// Only this file includes Xlib: its macros (None, Status, Bool) clash with
// everything else.
#include <X11/Xlib.h>

namespace ms::e2e {

bool sendDeleteWindow(unsigned long window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  XCloseDisplay(display);
  return sent != 0;
}

void holdServerOpen() {
  // Never closed: the connection goes with the test process.
  [[maybe_unused]] static Display* const held = XOpenDisplay(nullptr);
}

}  // namespace ms::e2e
