#pragma once
#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>

namespace ms::sdl::e2e {

// Starts an Xvfb of its own on a free display (without resets when its last
// client leaves); its process id, and the display's number in `display`.
// -1 when it cannot be started or does not say which display it opened.
pid_t startXvfb(std::string& display);

// A private X server for the window tests: Xvfb picks a free display and
// tells us which (-displayfd), so parallel runs never collide. Built with
// MS_XVFB_WINDOW_MANAGER, a small window manager runs on it too (minimising a
// window needs one).
class XvfbEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

 private:
  void startWindowManager(const char* program);
  pid_t pid_ = -1;
  pid_t windowManager_ = -1;
};

}  // namespace ms::sdl::e2e
