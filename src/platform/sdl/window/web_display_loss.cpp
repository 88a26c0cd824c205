#include "platform/sdl/window/display_loss.hpp"

namespace ms::sdl {

// A page has no display connection to lose: closing it is the page's own
// event, which the page watch hands to the engine.
DisplayLossGuard::DisplayLossGuard(std::function<void()> /*lastWords*/) {}

DisplayLossGuard::~DisplayLossGuard() {
  (void)installed_;  // never set here: nothing was installed
}

}  // namespace ms::sdl
