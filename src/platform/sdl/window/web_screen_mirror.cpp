/*
 * Connects the mirror to the page: targets and spoken text go out through the ms_mirror functions,
 * and presses come back through the exported ones to the mirror in `current`. The constructor
 * registers it as the engine's announcer and the destructor undoes that before stopping the page's
 * side.
 */
#include <emscripten.h>

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/sdl/window/screen_mirror.hpp"

// The page's side is web/js/screen_mirror.js.
extern "C" {
void ms_mirror_start(const char* language, const char* turnUpright);
void ms_mirror_show(const char* targetsJson);
void ms_mirror_say(const char* text);
void ms_mirror_stop();
}

namespace ms::sdl {
namespace {
ScreenMirror* current = nullptr;

// The casts give back the full unsigned value even if a large one arrived as a negative int.
engine::ObjectId idOf(int index, int generation) {
  return {static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(generation)};
}
}  // namespace
}  // namespace ms::sdl

// The page's presses come in here, between frames.
extern "C" {
EMSCRIPTEN_KEEPALIVE void ms_mirror_press(int index, int generation) {
  if (ms::sdl::current) ms::sdl::current->press(ms::sdl::idOf(index, generation));
}
EMSCRIPTEN_KEEPALIVE void ms_mirror_hold(int index, int generation) {
  if (ms::sdl::current) ms::sdl::current->hold(ms::sdl::idOf(index, generation));
}
EMSCRIPTEN_KEEPALIVE void ms_mirror_release() {
  if (ms::sdl::current) ms::sdl::current->release();
}
}

namespace ms::sdl {

ScreenMirror::ScreenMirror(engine::Engine& engine, std::string_view language,
                           std::string_view turnUpright)
    : engine_(engine) {
  current = this;
  engine_.setAnnouncer(this);
  // A string_view need not end in a zero, so each is copied; the copies last only until this call
  // returns.
  ms_mirror_start(std::string(language).c_str(), std::string(turnUpright).c_str());
}

ScreenMirror::~ScreenMirror() {
  engine_.setAnnouncer(nullptr);
  if (current == this) current = nullptr;
  ms_mirror_stop();
}

void ScreenMirror::say(std::string_view text) {
  ms_mirror_say(std::string(text).c_str());
}

void ScreenMirror::follow(const engine::Engine& engine, const Letterbox& box) {
  std::string json = mirrorJson(engine::screenTargets(engine), box);
  // An unchanged screen gives the same JSON, and the page is then left alone.
  if (json == shown_) return;
  shown_ = std::move(json);
  ms_mirror_show(shown_.c_str());
}

}  // namespace ms::sdl
