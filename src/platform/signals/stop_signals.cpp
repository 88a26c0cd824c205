#include "platform/signals/stop_signals.hpp"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace ms::signals {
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
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    // One ignored at start stays ignored: nohup's SIGHUP, the SIGINT of a job
    // a shell started in the background.
    struct sigaction before {};
    if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
  }
}

int stopSignal() {
  return caught;
}

}  // namespace ms::signals
