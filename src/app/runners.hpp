#pragma once
#include "app/options.hpp"

namespace ms::app {

// The whole game on the headless back end, played by the autoplay bot on a
// simulated clock of 60 frames a second. Returns the exit status.
int runHeadless(const Options& options);

// The real game in a window. Returns the exit status.
int runWindow(const Options& options, const char* argv0);

}  // namespace ms::app
