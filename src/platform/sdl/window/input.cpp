#include "platform/sdl/window/input.hpp"

#include <strings.h>

#include "platform/engine/engine.hpp"
#include "platform/sdl/window/press_times.hpp"

namespace ms::sdl {

InputRouter::Result InputRouter::handle(const SDL_Event& event, engine::Engine& engine,
                                        const Letterbox& box) const {
  switch (event.type) {
    case SDL_QUIT:
      return Result::Quit;
    case SDL_WINDOWEVENT:
      return event.window.event == SDL_WINDOWEVENT_CLOSE ? Result::Quit : Result::Redraw;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return Result::Redraw;
    case SDL_MOUSEBUTTONDOWN: {
      // A touch arrives twice, as a finger and as a mouse: the finger counts.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      int windowW = 0, windowH = 0;
      SDL_GetWindowSize(window_, &windowW, &windowH);
      press(box.pointToCanvas(event.button.x, event.button.y, windowW, windowH),
            PressTimes::of(event), engine);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        engine.pointerUp();
        followMotion(false);
      }
      break;
    case SDL_FINGERDOWN:
      press(box.fingerToCanvas(event.tfinger.x, event.tfinger.y), PressTimes::of(event), engine);
      break;
    case SDL_FINGERUP:
      engine.pointerUp();
      followMotion(false);
      break;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID || (event.motion.state & SDL_BUTTON_LMASK) == 0)
        break;
      int windowW = 0, windowH = 0;
      SDL_GetWindowSize(window_, &windowW, &windowH);
      moved(box.pointToCanvas(event.motion.x, event.motion.y, windowW, windowH), engine);
      break;
    }
    case SDL_FINGERMOTION:
      moved(box.fingerToCanvas(event.tfinger.x, event.tfinger.y), engine);
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat) break;
      if (!focusKey(event.key.keysym, PressTimes::of(event), engine))
        pressKey(event.key.keysym.sym, PressTimes::of(event), engine);
      break;
    case SDL_KEYUP:
      // Return or Space let go: the focused target is no longer held.
      if (isPressKey(event.key.keysym.sym)) engine.pointerUp();
      break;
    default:
      break;
  }
  return Result::None;
}

void InputRouter::press(std::optional<CanvasPoint> point, double at, engine::Engine& engine) const {
  // Empty in the letterbox bars: a press there is nobody's.
  if (!point) return;
  engine.pointerDown(point->x, point->y, at);
  engine.pressAt(point->x, point->y, at);
  followMotion(engine.held() != nullptr);
}

// Motion matters only while something is held (sliding off lets it go); the
// rest of the time it would only wake a still screen's loop.
void InputRouter::followMotion(bool on) {
  const int state = on ? SDL_ENABLE : SDL_IGNORE;
  SDL_EventState(SDL_MOUSEMOTION, state);
  SDL_EventState(SDL_FINGERMOTION, state);
}

void InputRouter::moved(std::optional<CanvasPoint> point, engine::Engine& engine) const {
  // Into the letterbox bars: off every object.
  if (point) {
    engine.pointerMoved(point->x, point->y);
  } else {
    engine.pointerUp();
  }
}

bool InputRouter::isPressKey(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
}

// Tab and Shift+Tab, the arrows (right and down forward, left and up back)
// walk the focus; Return and Space press what has it. True when the key
// did that; otherwise it goes to the key bindings.
bool InputRouter::focusKey(const SDL_Keysym& key, double at, engine::Engine& engine) const {
  engine::Focus& focus = engine.focus();
  switch (key.sym) {
    case SDLK_TAB:
      focus.move((key.mod & KMOD_SHIFT) != 0 ? -1 : 1);
      return true;
    case SDLK_RIGHT:
    case SDLK_DOWN:
      focus.move(1);
      return true;
    case SDLK_LEFT:
    case SDLK_UP:
      focus.move(-1);
      return true;
    default:
      return isPressKey(key.sym) && focus.pressDown(at);
  }
}

void InputRouter::pressKey(SDL_Keycode key, double at, engine::Engine& engine) const {
  const char* name = SDL_GetKeyName(key);
  // The key's own bindings first; "*" binds every key that pressed nothing.
  for (const char* wanted : {name, "*"}) {
    for (const auto& [keyName, objects] : bindings_) {
      if (strcasecmp(keyName.c_str(), wanted) != 0) continue;
      if (pressFirstShown(objects, at, engine)) return;
    }
  }
}

bool InputRouter::pressFirstShown(const std::vector<std::string>& objects, double at,
                                  engine::Engine& engine) const {
  for (const std::string& objectName : objects) {
    for (engine::GameObject* o : engine.liveObjects()) {
      if (o->name() == objectName && o->shown()) {
        engine.pressObject(o->id(), at);
        return true;
      }
    }
  }
  return false;
}

}  // namespace ms::sdl
