#pragma once

namespace ms::signals {

// SIGTERM, SIGINT and SIGHUP (a logout, a closed terminal, a service manager)
// end the game the way quitting does: the handlers only note the signal, and
// the frame loop, on the main thread, stops at its next frame and quits the
// engine, which saves. Installed in place of the default actions, which end
// the process at once, and of SDL's own handlers, which leave SIGHUP out; a
// signal the game was started with ignored (nohup) stays ignored.
void catchStopSignals();

// The signal that asked the game to stop; 0 while none came.
int stopSignal();

}  // namespace ms::signals
