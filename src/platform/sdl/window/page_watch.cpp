#include "platform/sdl/window/page_watch.hpp"

// The desktop build: no page to watch.
namespace ms::sdl {

PageWatch::PageWatch(engine::Engine& engine) : engine_(engine) {
  // Kept for the web build, which drives the engine from the page.
  static_cast<void>(engine_);
  static_cast<void>(hidden_);
  static_cast<void>(sideways_);
  static_cast<void>(away_);
  static_cast<void>(screenOn_);
}
PageWatch::~PageWatch() = default;
void PageWatch::pageHidden(bool) {}
void PageWatch::pageSideways(bool) {}
void PageWatch::follow() {}
void PageWatch::pageClosing() {}
bool PageWatch::takeTimeAway() {
  return false;
}
void PageWatch::followScene() {}

}  // namespace ms::sdl
