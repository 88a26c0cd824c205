#include <cstdio>

#include "app/runners.hpp"

namespace ms::app {

// A build without the SDL back end (MS_BUILD_SDL=OFF) still has the bot.
int runWindow(const Options&, const char*) {
  std::fprintf(stderr, "math-sprint: this build has no window; use --headless --autoplay N\n");
  return 1;
}

}  // namespace ms::app
