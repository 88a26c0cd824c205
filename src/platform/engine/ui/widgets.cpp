/*
 * Setters that see no difference return early; otherwise they store the value and touch the engine
 * through changed(). Handlers run from a copy of their list.
 */
#include "platform/engine/ui/widgets.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace ms::ui {

void Widget::changed() const {
  owner_->engine().touch();
}

void Text::set(std::string_view value) {
  if (value == value_) return;
  value_ = value;
  changed();
  owner().engine().trace().textSet(owner().name(), value_);
}

void Image::setFill(float fraction) {
  // Clamped before comparing, so 1.2 on a full image changes nothing.
  const float clamped = std::clamp(fraction, 0.0f, 1.0f);
  if (clamped == fill_) return;
  fill_ = clamped;
  changed();
}

void Button::setInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  changed();
}

void Button::click() {
  if (!interactable_) return;
  // Copy: an action may add handlers; the list must not change under us.
  const auto actions = clicks_;
  for (const auto& a : actions) a();
}

void Toggle::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  changed();
  const auto actions = changes_;
  // Reads on_ afresh for each handler, so if one flips the toggle, those after it get the new
  // value.
  for (const auto& a : actions) a(on_);
}

void Toggle::press() {
  if (!interactable_) return;
  const auto actions = presses_;
  for (const auto& a : actions) a();
}

}  // namespace ms::ui
