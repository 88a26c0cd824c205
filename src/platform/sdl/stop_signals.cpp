/*
 * Keeps the number of the latest caught stop signal in one flag that the handler writes and
 * stopSignal() reads; a second signal overwrites the first.
 */
#include "platform/sdl/stop_signals.hpp"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace ms::sdl {
namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void noteStopSignal(int number) {
  caught = number;
}

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = noteStopSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls resume where they can instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
}

int stopSignal() {
  return caught;
}

}  // namespace ms::sdl
