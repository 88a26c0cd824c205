#pragma once
#include <string>

namespace ms::engine {
class Engine;
}

namespace ms::sdl::demo {

// A scene with one of every widget the game draws: a panel, answer buttons
// (one chosen), tick and cross markers, a countdown bar at 0.4, texts, two
// toggles and a small video. A press shows its object's name in "Status".
void buildShowcase(engine::Engine& engine, const std::string& videoClip);

}  // namespace ms::sdl::demo
