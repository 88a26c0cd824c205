#pragma once
#include <csignal>
#include <optional>
#include <string>

#include "support/child_process.hpp"

namespace ms::testsupport {

// An X server of the test's own: Xvfb picks a free display and says which
// (-displayfd), so parallel runs never collide. It does not reset when its
// last client leaves.
class XvfbServer {
 public:
  XvfbServer();  // running() says whether it started and named its display
  bool running() const { return process_.has_value(); }
  const std::string& display() const { return display_; }  // ":N", or empty
  // Ends the server with `signal` (SIGKILL: it goes away under its clients).
  void stop(int signal = SIGTERM);

 private:
  std::optional<ChildProcess> process_;
  std::string display_;
};

}  // namespace ms::testsupport
