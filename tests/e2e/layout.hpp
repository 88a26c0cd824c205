#pragma once
#include <string_view>

#include "platform/engine/ui/look.hpp"

namespace ms::e2e {

inline constexpr int kCanvasW = 1080;
inline constexpr int kCanvasH = 1920;

// Where a scene's builder puts an object on the 1080 x 1920 canvas. The scene
// is built headless and read, so the clicks follow the game's real layout.
// Throws when the scene has no such object.
ui::Rect placeOf(std::string_view scene, std::string_view object);

}  // namespace ms::e2e
