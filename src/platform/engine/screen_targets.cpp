/*
 * Filters the engine's live objects down to those a tap would reach and describes each one with
 * its name, state and rect. One placement serves both the rect and the hit test, so the two agree
 * on where an object stands.
 */
#include "platform/engine/screen_targets.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace ms::engine {
namespace {

Pressed pressedOf(const GameObject& o) {
  if (o.toggle()) return o.toggle()->isOn() ? Pressed::On : Pressed::Off;
  if (o.access.choice && o.button()) {
    // In a choice group the chosen button is the one that is not interactable, so interactable
    // reads as Off.
    return o.button()->interactable() ? Pressed::Off : Pressed::On;
  }
  return Pressed::NotASwitch;
}

bool enabledOf(const GameObject& o) {
  if (o.toggle()) return o.toggle()->interactable();
  // A chosen level is pressed, not out of use: it stays on offer as chosen.
  if (o.button()) return o.button()->interactable() || o.access.choice;
  return true;
}

std::string nameOf(const GameObject& o) {
  if (!o.access.name.empty()) return o.access.name;
  return o.text() ? o.text()->value() : std::string();
}

}  // namespace

std::vector<ScreenTarget> screenTargets(const Engine& engine) {
  std::vector<ScreenTarget> targets;
  const TallCanvas placed = engine.placement();
  for (const GameObject* o : engine.liveObjects()) {
    if (!o->pressable() || !o->shown() || o->rect.w <= 0 || o->rect.h <= 0) continue;
    const ui::Rect r = placed.place(*o);
    // A covered middle drops the whole target, even if its edges can still be tapped.
    if (engine.hitTest(placed, r.x + r.w / 2, r.y + r.h / 2) != o) continue;
    targets.push_back({o->id(), nameOf(*o), r, pressedOf(*o), enabledOf(*o), o->access.cell});
  }
  // Targets equal in both y and x keep the order of liveObjects().
  std::stable_sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) {
    return a.rect.y != b.rect.y ? a.rect.y < b.rect.y : a.rect.x < b.rect.x;
  });
  return targets;
}

}  // namespace ms::engine
