/*
 * Makes the common scene pieces on the engine's objects and returns each one, so that a scene can
 * adjust it further. Buttons and toggles start as labels and then override part of the look, while
 * pictures, sounds and the backdrop create their object directly. The z values set here decide
 * what covers what.
 */
#include "scenes/scene_kit.hpp"

namespace ms::kit {

engine::GameObject& backdrop(engine::Engine& e, ui::Color color) {
  auto& o = e.createObject("backdrop");
  o.rect = {0, 0, theme::kCanvasW, theme::kCanvasH};
  o.look.background = color;
  // Far below the z values of the other pieces, so the backdrop stays behind them whatever the
  // order of creation.
  o.look.z = -100;
  return o;
}

engine::GameObject& label(engine::Engine& e, std::string name, ui::Rect rect, std::string_view text,
                          int fontSize, ui::Color color, engine::GameObject* parent) {
  auto& o = e.createObject(std::move(name), parent);
  o.rect = rect;
  o.look.fontSize = fontSize;
  o.look.textColor = color;
  o.look.z = 10;
  o.addText(e.tr(text));  // every shown text in the player's language
  return o;
}

engine::GameObject& button(engine::Engine& e, std::string name, ui::Rect rect,
                           std::string_view text, ui::Color face, int fontSize,
                           engine::GameObject* parent) {
  auto& o = label(e, std::move(name), rect, text, fontSize, theme::kInk, parent);
  o.look.background = face;
  o.look.border = theme::kOutline;
  o.look.borderWidth = 6;
  o.look.radius = theme::kRadius;
  o.look.disabledBackground = face;  // chosen: its own colour, a bold ring and a check
  o.look.disabledText = theme::kInk;
  // Replaces the 10 set by label, so a button covers a plain label that overlaps it.
  o.look.z = 20;
  o.addButton();
  return o;
}

engine::GameObject& picture(engine::Engine& e, std::string name, ui::Rect rect, std::string file,
                            engine::GameObject* parent) {
  auto& o = e.createObject(std::move(name), parent);
  o.rect = rect;
  // Above labels at 10 and buttons and toggles at 20, so a picture placed on one of them stays
  // visible.
  o.look.z = 30;
  o.addImage(std::move(file));
  return o;
}

engine::GameObject& toggle(engine::Engine& e, std::string name, ui::Rect rect,
                           std::string_view text, engine::GameObject* parent) {
  auto& o = label(e, std::move(name), rect, text, 60, theme::kInk, parent);
  o.look.background = theme::kPanel;
  o.look.fillColor = theme::kSun;  // the face while on
  o.look.border = theme::kOutline;
  o.look.borderWidth = 6;
  // Half the height makes the ends full half circles: a toggle 120 high gets a radius of 60.
  o.look.radius = rect.h / 2;
  o.look.z = 20;
  o.addToggle();
  return o;
}

engine::GameObject& sound(engine::Engine& e, std::string name, std::string clip,
                          media::AudioSettings settings, engine::GameObject* parent) {
  auto& o = e.createObject(std::move(name), parent);
  o.addAudio(std::move(clip), settings);
  return o;
}

}  // namespace ms::kit
