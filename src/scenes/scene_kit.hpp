#pragma once
#include <string>
#include <string_view>

#include "platform/engine/engine.hpp"
#include "scenes/theme.hpp"

// Small builders for the pieces every scene is made of, so each scene file
// says only what it holds and where.
namespace ms::kit {

using engine::N_;

// A full-canvas backdrop, drawn below everything.
engine::GameObject& backdrop(engine::Engine& e, ui::Color color = theme::kBackground);

// A text label: one string in a rectangle of the canvas.
// Labels, buttons and toggles show `text` translated (Engine::tr); mark an
// English text with N_ where it is written so it reaches the catalogues.
engine::GameObject& label(engine::Engine& e, std::string name, ui::Rect rect, std::string_view text,
                          int fontSize, ui::Color color = theme::kInk,
                          engine::GameObject* parent = nullptr);

// A rounded button with a label; `face` is its colour while it can be pressed.
engine::GameObject& button(engine::Engine& e, std::string name, ui::Rect rect,
                           std::string_view text, ui::Color face, int fontSize = 72,
                           engine::GameObject* parent = nullptr);

// An image from assets/images, fitted into its rect.
engine::GameObject& picture(engine::Engine& e, std::string name, ui::Rect rect, std::string file,
                            engine::GameObject* parent = nullptr);

// A toggle drawn as a rounded chip with a label, filled when on.
engine::GameObject& toggle(engine::Engine& e, std::string name, ui::Rect rect,
                           std::string_view text, engine::GameObject* parent = nullptr);

// A sound source that is not drawn.
engine::GameObject& sound(engine::Engine& e, std::string name, std::string clip,
                          media::AudioSettings settings = {}, engine::GameObject* parent = nullptr);

}  // namespace ms::kit
