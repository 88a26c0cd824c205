#include "platform/signals/stop_signals.hpp"

namespace ms::signals {

// A page gets no signals: its end reaches the game as the page's own events.
void catchStopSignals() {}

int stopSignal() {
  return 0;
}

}  // namespace ms::signals
