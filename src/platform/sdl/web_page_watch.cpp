/*
 * Turns the browser page's visibility and closing events into engine pauses and settings saves,
 * and asks the page to keep the screen on for scenes that want it. Events reach the latest watch
 * through `current`.
 */
#include <emscripten.h>

#include "platform/engine/engine.hpp"
#include "platform/sdl/page_watch.hpp"

namespace ms::sdl {
namespace {
PageWatch* current = nullptr;
}
}  // namespace ms::sdl

// The page's events come in here, between frames.
extern "C" {
EMSCRIPTEN_KEEPALIVE void ms_page_visibility(int hidden) {
  if (ms::sdl::current) ms::sdl::current->pageHidden(hidden != 0);
}
EMSCRIPTEN_KEEPALIVE void ms_page_hide() {
  if (ms::sdl::current) ms::sdl::current->pageClosing();
}
}

// The page's listeners (web/js/page_watch.js).
extern "C" {
void ms_page_listen();
int ms_page_is_hidden();
void ms_screen_keep_on(int on);
}

namespace ms::sdl {

PageWatch::PageWatch(engine::Engine& engine) : engine_(engine) {
  current = this;
  ms_page_listen();
  if (ms_page_is_hidden()) pageHidden(true);  // opened in a background tab
}

PageWatch::~PageWatch() {
  // A newer watch may have replaced this one; its pointer must survive.
  if (current == this) current = nullptr;
}

void PageWatch::pageHidden(bool hidden) {
  if (hidden != engine_.paused()) engine_.setPaused(hidden);
  if (!hidden) return;
  // Stays set once the page shows again, until takeTimeAway() reads and clears it.
  away_ = true;
  engine_.settings().save();
}

void PageWatch::followScene() {
  const bool wanted = engine_.scenes().keepsScreenOn(engine_.activeSceneIndex());
  // The page is called only when the scene's wish changes.
  if (wanted == screenOn_) return;
  screenOn_ = wanted;
  ms_screen_keep_on(wanted ? 1 : 0);
}

bool PageWatch::takeTimeAway() {
  const bool was = away_;
  away_ = false;
  return was;
}

void PageWatch::pageClosing() {
  engine_.settings().save();
}

}  // namespace ms::sdl
