#include "platform/sdl/page_watch.hpp"

// The desktop build: no page to watch.
namespace ms::sdl {

PageWatch::PageWatch(engine::Engine& engine) : engine_(engine) {
  // Both kept for the web build, which drives the engine from the page.
  static_cast<void>(engine_);
  static_cast<void>(away_);
  static_cast<void>(screenOn_);
}
PageWatch::~PageWatch() = default;
void PageWatch::pageHidden(bool) {}
void PageWatch::pageClosing() {}
bool PageWatch::takeTimeAway() {
  return false;
}
void PageWatch::followScene() {}

}  // namespace ms::sdl
