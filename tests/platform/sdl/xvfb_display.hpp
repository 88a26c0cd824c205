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
// tells us which (-displayfd), so parallel runs never collide.
class XvfbEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

 private:
  pid_t pid_ = -1;
};

}  // namespace ms::sdl::e2e
