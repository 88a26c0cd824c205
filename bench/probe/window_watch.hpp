#pragma once
#include <sys/types.h>

#include <cstdint>
#include <memory>

namespace ms::bench {

// The program's top-level window as the X server sees it, so closing is
// timed from outside: the close request a window manager sends when the
// user clicks the close box, then the moment the window leaves the screen.
class WindowWatch {
 public:
  WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;
  ~WindowWatch();

  // Finds the mapped window of process `pid` (_NET_WM_PID) within `seconds`.
  bool find(pid_t pid, double seconds);
  // Sends WM_DELETE_WINDOW, as a close box does; the monotonic time it left.
  std::uint64_t requestClose();
  // Waits until the window is unmapped or destroyed; its monotonic time, or 0.
  std::uint64_t waitGone(double seconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ms::bench
