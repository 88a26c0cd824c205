#pragma once
#include <SDL.h>

#include <string>
#include <string_view>

namespace ms::sdl {

// "what: SDL's own reason", for every SDL failure we report.
inline std::string sdlError(std::string_view what) {
  std::string text(what);
  const char* reason = SDL_GetError();
  text += ": ";
  text += (reason && *reason) ? reason : "no reason given by SDL";
  return text;
}

}  // namespace ms::sdl
