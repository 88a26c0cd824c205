#pragma once

namespace ms::sdl {

// SIGTERM, SIGINT and SIGHUP (a logout, a closed terminal, a service manager)
// end the game the way closing its window does: the handlers only note the
// signal, and the frame loop quits the engine, which saves, on the main
// thread. Installed in place of SDL's own handlers, which leave SIGHUP out.
void catchStopSignals();

// The signal that asked the game to stop; 0 while none came.
int stopSignal();

}  // namespace ms::sdl
