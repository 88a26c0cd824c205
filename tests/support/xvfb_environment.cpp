// The window tests' X server for the whole run: DISPLAY and SDL's drivers
// point at it. Built with MS_XVFB_WINDOW_MANAGER, a small window manager runs
// on it too (minimising a window needs one).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>

#include "support/child_process.hpp"
#include "support/xvfb_server.hpp"

namespace ms::testsupport {
namespace {

class XvfbEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    server_.emplace();
    ASSERT_TRUE(server_->running())
        << "cannot start Xvfb (is the xvfb package installed?), or it did not say "
           "which display it opened";
    setenv("DISPLAY", server_->display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
#ifdef MS_XVFB_WINDOW_MANAGER
    startWindowManager(MS_XVFB_WINDOW_MANAGER);
#endif
  }

  void TearDown() override {
    windowManager_.reset();
    server_.reset();
  }

 private:
  [[maybe_unused]] void startWindowManager(const char* program) {
    ChildLaunch launch;
    launch.command = {program};
    launch.output = launch.errors = "/dev/null";
    try {
      windowManager_.emplace(launch);
    } catch (const std::runtime_error& e) {
      FAIL() << "cannot start the window manager: " << e.what();
    }
    // wmctrl -m succeeds once a window manager has taken the screen.
    for (int i = 0; i < 300; ++i) {
      if (std::system("wmctrl -m >/dev/null 2>&1") == 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    FAIL() << program << " did not take the screen within 15 s";
  }

  std::optional<XvfbServer> server_;
  std::optional<ChildProcess> windowManager_;
};

// Registered before main runs the tests.
[[maybe_unused]] const auto* const kXvfb = ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);

}  // namespace
}  // namespace ms::testsupport
