#pragma once
#include "platform/engine/ui/contrast.hpp"
#include "platform/engine/ui/look.hpp"

namespace ms::sdl {

// Colour arithmetic for the drawing: no SDL here, so the rules about
// readability can be checked without a window.
inline constexpr double kMinTextContrast = 4.5;

ui::Color mix(ui::Color from, ui::Color to, float t);  // t = 0 gives `from`
using ui::contrastRatio;
using ui::relativeLuminance;
// `face` moved toward white or black, whichever helps, until `text` on it
// reaches the ratio; the face itself when it already does.
ui::Color readableFace(ui::Color face, ui::Color text, double minRatio = kMinTextContrast);

// A chosen (non-interactable) button: greyed, yet its text stays readable.
ui::Color chosenText(const ui::Look& look);
ui::Color chosenFace(const ui::Look& look);
// A face held under a finger: darker, its text still readable.
ui::Color pressedFace(ui::Color face, ui::Color text);
// The filled part of a countdown bar: its colour warms as the fill nears 0.
ui::Color barColor(const ui::Look& look, float fill);

}  // namespace ms::sdl
