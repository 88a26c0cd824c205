#pragma once
#include <SDL.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/window/letterbox.hpp"

namespace ms::engine {
class Engine;
}

namespace ms::sdl {

using KeyBindings = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Turns SDL events into the engine's presses. Mouse and touch both press,
// once per touch; the letterbox bars press nothing; bound keys press the first
// shown object of their names, through the same path as a tap; a binding
// named "*" takes every other key. A finger or mouse sliding off what it
// holds lets it go. Tab and the arrows move the engine's focus, Return and
// Space press (and hold) what has it. Every press carries the time it
// happened (see PressTimes).
class InputRouter {
 public:
  enum class Result { None, Redraw, Quit };

  InputRouter(SDL_Window* window, KeyBindings bindings)
      : window_(window), bindings_(std::move(bindings)) {}

  Result handle(const SDL_Event& event, engine::Engine& engine, const Letterbox& box) const;

 private:
  void press(std::optional<CanvasPoint> point, double at, engine::Engine& engine) const;
  void moved(std::optional<CanvasPoint> point, engine::Engine& engine) const;
  static bool isPressKey(SDL_Keycode key);
  static void followMotion(bool on);
  bool focusKey(const SDL_Keysym& key, double at, engine::Engine& engine) const;
  void pressKey(SDL_Keycode key, double at, engine::Engine& engine) const;
  bool pressFirstShown(const std::vector<std::string>& objects, double at,
                       engine::Engine& engine) const;

  SDL_Window* window_;
  KeyBindings bindings_;
};

}  // namespace ms::sdl
