#include "support/xvfb_server.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace ms::testsupport {
namespace {

// Reads the display number Xvfb writes once it is ready to take clients.
std::string readDisplay(int fd) {
  std::string number;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 15000) <= 0) return {};
    char c = 0;
    if (read(fd, &c, 1) != 1) return {};
    if (c == '\n') return number;
    number += c;
  }
}

}  // namespace

XvfbServer::XvfbServer() {
  int fds[2];
  // Close-on-exec: Xvfb keeps only the copy it gets as fd 3.
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  ChildLaunch launch;
  // -noreset: Xvfb would otherwise reset whenever its last client leaves and
  // turn away a test that connects during the reset.
  launch.command = {"Xvfb",         "-displayfd", "3",   "-screen", "0",
                    "1200x1000x24", "-nolisten",  "tcp", "-noreset"};
  launch.errors = "/dev/null";
  launch.fd3 = fds[1];
  try {
    process_.emplace(launch);
  } catch (const std::runtime_error&) {
    // Not installed: running() says so.
  }
  close(fds[1]);
  const std::string number = process_ ? readDisplay(fds[0]) : std::string();
  close(fds[0]);
  if (number.empty()) {
    process_.reset();  // asked to quit, then killed
    return;
  }
  display_ = ":" + number;
}

void XvfbServer::stop(int signal) {
  if (!process_) return;
  process_->sendSignal(signal);
  process_->wait();
  process_.reset();
}

}  // namespace ms::testsupport
