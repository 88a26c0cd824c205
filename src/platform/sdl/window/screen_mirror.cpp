#include "platform/sdl/window/screen_mirror.hpp"

#include "platform/engine/engine.hpp"

// The desktop's: no page to mirror the screen in.
namespace ms::sdl {

ScreenMirror::ScreenMirror(engine::Engine& engine, std::string_view /*language*/,
                           std::string_view /*turnUpright*/)
    : engine_(engine) {}

ScreenMirror::~ScreenMirror() = default;

void ScreenMirror::say(std::string_view /*text*/) {}

void ScreenMirror::follow(const engine::Engine& /*engine*/, const Letterbox& /*box*/) {}

}  // namespace ms::sdl
