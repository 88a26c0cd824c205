#include <SDL_image.h>

#include "platform/sdl/png_file.hpp"

// The web build's PNG files through SDL2_image (built with its own PNG
// decoder by scripts/build-web-deps.sh): the page has no libpng.
namespace ms::sdl {

SurfaceHandle loadPng(const std::filesystem::path& path, std::string& error) {
  const SurfaceHandle loaded(IMG_Load(path.string().c_str()));
  if (!loaded) {
    error = std::string("cannot read ") + path.string() + ": " + IMG_GetError();
    return nullptr;
  }
  SurfaceHandle out(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0));
  if (!out) error = std::string("cannot convert ") + path.string() + ": " + SDL_GetError();
  return out;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& path, std::string& error) {
  if (IMG_SavePNG(surface, path.string().c_str()) == 0) return true;
  error = std::string("cannot save ") + path.string() + ": " + IMG_GetError();
  return false;
}

}  // namespace ms::sdl
