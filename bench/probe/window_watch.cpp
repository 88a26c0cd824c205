/*
 * Follows one window of another process over its own X connection, which stays open as long as the
 * object lives. A successful find() must come first: it stores the window and subscribes to its
 * structure events, and requestClose() and waitGone() use both as they stand.
 */
#include "window_watch.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include "child.hpp"

namespace ms::bench {
namespace {

// A window that goes while we look at it is expected, not fatal.
int ignoreXErrors(Display*, XErrorEvent*) {
  // Xlib's default handler would end the process. Returning lets the failed request report through
  // its own result.
  return 0;
}

}  // namespace

struct WindowWatch::Impl {
  Display* display = nullptr;
  Window window = 0;

  long pidOf(Window w) const {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success &&
        data && items == 1 && format == 32) {
      // Xlib returns format 32 items as unsigned longs, even where a long has 64 bits, hence the
      // cast.
      pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return pid;
  }

  bool mapped(Window w) const {
    XWindowAttributes a{};
    // IsViewable also requires every ancestor to be mapped.
    return XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable;
  }

  Window search(pid_t pid) const {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
      return 0;
    }
    for (unsigned i = 0; i < count && !found; ++i) {
      // Only direct children of the root are examined. A window without a readable pid gives -1
      // and matches no process.
      if (pidOf(children[i]) == pid && mapped(children[i])) found = children[i];
    }
    if (children) XFree(children);
    return found;
  }
};

WindowWatch::WindowWatch() : impl_(std::make_unique<Impl>()) {
  impl_->display = XOpenDisplay(nullptr);
  // The handler applies to the whole process, not just to this display.
  XSetErrorHandler(ignoreXErrors);
}

WindowWatch::~WindowWatch() {
  if (impl_->display) XCloseDisplay(impl_->display);
}

bool WindowWatch::find(pid_t pid, double secs) {
  if (!impl_->display) return false;
  const std::uint64_t deadline = monotonicNs() + static_cast<std::uint64_t>(secs * 1e9);
  while (monotonicNs() < deadline) {
    if (const Window w = impl_->search(pid)) {
      impl_->window = w;
      // Subscribed before any close request, because X does not report changes that happened
      // earlier. XSync waits until the server has processed the subscription.
      XSelectInput(impl_->display, w, StructureNotifyMask);
      XSync(impl_->display, False);
      return true;
    }
    usleep(10000);
  }
  return false;
}

std::uint64_t WindowWatch::requestClose() {
  Display* d = impl_->display;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = impl_->window;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, impl_->window, False, NoEventMask, &e);
  // Without the flush the request could sit in Xlib's buffer while the clock was already running.
  XFlush(d);
  return monotonicNs();
}

std::uint64_t WindowWatch::waitGone(double secs) {
  Display* d = impl_->display;
  const std::uint64_t deadline = monotonicNs() + static_cast<std::uint64_t>(secs * 1e9);
  for (;;) {
    // Empties Xlib's queue before polling: events already read from the socket would not wake
    // poll().
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == UnmapNotify || e.type == DestroyNotify) return monotonicNs();
    }
    const std::uint64_t now = monotonicNs();
    if (now >= deadline) return 0;
    pollfd p{ConnectionNumber(d), POLLIN, 0};
    // The division rounds down, so 1 is added: with 0.4 ms left it waits up to 1 ms instead of
    // spinning on a zero timeout.
    poll(&p, 1, static_cast<int>((deadline - now) / 1000000u) + 1);
  }
}

}  // namespace ms::bench
