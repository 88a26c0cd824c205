#pragma once
#include <gtest/gtest.h>
#include <sys/types.h>

namespace ms::sdl::e2e {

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
