#include "xvfb_display.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

namespace ms::sdl::e2e {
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

pid_t startXvfb(std::string& display) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Close the read end first: it may itself be fd 3.
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // -noreset: Xvfb would otherwise reset whenever its last client leaves and
  // turn away a test that connects during the reset.
  const char* argv[] = {"Xvfb",         "-displayfd", "3",   "-screen",  "0",
                        "1200x1000x24", "-nolisten",  "tcp", "-noreset", nullptr};
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  display = rc == 0 ? readDisplay(fds[0]) : std::string();
  close(fds[0]);
  if (rc == 0 && display.empty()) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  return display.empty() ? -1 : pid;
}

void XvfbEnvironment::SetUp() {
  std::string display;
  pid_ = startXvfb(display);
  ASSERT_GT(pid_, 0) << "cannot start Xvfb (is the xvfb package installed?), or it did not say "
                        "which display it opened";
  setenv("DISPLAY", (":" + display).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
#ifdef MS_XVFB_WINDOW_MANAGER
  startWindowManager(MS_XVFB_WINDOW_MANAGER);
#endif
}

void XvfbEnvironment::startWindowManager(const char* program) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const char* argv[] = {program, nullptr};
  const int rc =
      posix_spawnp(&windowManager_, program, &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ASSERT_EQ(rc, 0) << "cannot start the window manager " << program;
  // wmctrl -m succeeds once a window manager has taken the screen.
  for (int i = 0; i < 300; ++i) {
    if (std::system("wmctrl -m >/dev/null 2>&1") == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  FAIL() << program << " did not take the screen within 15 s";
}

void XvfbEnvironment::TearDown() {
  if (windowManager_ > 0) {
    kill(windowManager_, SIGTERM);
    waitpid(windowManager_, nullptr, 0);
    windowManager_ = -1;
  }
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

// Registered before main runs the tests.
[[maybe_unused]] const auto* const kXvfb = ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);

}  // namespace ms::sdl::e2e
