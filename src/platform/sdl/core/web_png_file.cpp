#include <SDL_image.h>

#include <string>

#include "platform/sdl/core/png_file.hpp"

// The web build's PNG files through SDL2_image (built with its own PNG
// decoder by scripts/build-web-deps.sh): the page has no libpng.
namespace ms::sdl {

Result<SurfaceHandle> decodePng(std::string_view bytes) {
  const SurfaceHandle loaded(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
  if (!loaded) return fail(std::string("not a readable PNG: ") + IMG_GetError());
  SurfaceHandle out(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0));
  if (!out) return fail(std::string("cannot convert the picture: ") + SDL_GetError());
  return out;
}

Result<> savePng(SDL_Surface* surface, const std::filesystem::path& path) {
  if (IMG_SavePNG(surface, path.string().c_str()) == 0) return {};
  return fail(std::string("cannot save ") + path.string() + ": " + IMG_GetError());
}

}  // namespace ms::sdl
