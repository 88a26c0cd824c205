/*
 * Pauses the engine while the page is hidden or held sideways, saves the settings when it is
 * hidden or closes, and asks for the screen to stay on where a scene wants it. The exported
 * functions reach the watch through `current` and do nothing when there is none.
 */
#include <emscripten.h>

#include "platform/engine/engine.hpp"
#include "platform/sdl/window/page_watch.hpp"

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
EMSCRIPTEN_KEEPALIVE void ms_page_sideways(int sideways) {
  if (ms::sdl::current) ms::sdl::current->pageSideways(sideways != 0);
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
int ms_page_is_sideways();
}

namespace ms::sdl {

PageWatch::PageWatch(engine::Engine& engine) : engine_(engine) {
  // Set before listening starts, so an event from the page finds the watch.
  current = this;
  ms_page_listen();
  if (ms_page_is_hidden()) pageHidden(true);      // opened in a background tab
  if (ms_page_is_sideways()) pageSideways(true);  // opened on a phone held sideways
}

PageWatch::~PageWatch() {
  // A watch made later keeps its place.
  if (current == this) current = nullptr;
}

void PageWatch::pageHidden(bool hidden) {
  hidden_ = hidden;
  follow();
  if (hidden) engine_.settings().save();
}

void PageWatch::pageSideways(bool sideways) {
  sideways_ = sideways;
  follow();
}

void PageWatch::follow() {
  // Either reason is enough: turning the phone upright in a hidden page does not resume the game.
  const bool paused = hidden_ || sideways_;
  if (paused != engine_.paused()) engine_.setPaused(paused);
  // Stays set after the pause ends, until takeTimeAway() reads and clears it.
  if (paused) away_ = true;
}

void PageWatch::followScene() {
  const bool wanted = engine_.scenes().keepsScreenOn(engine_.activeSceneIndex());
  // The page is asked only when the wish changes, not on each call.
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
