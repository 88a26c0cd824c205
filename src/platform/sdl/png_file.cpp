/*
 * Reads and writes PNG files through libpng's simplified API, with SDL surfaces holding the
 * pixels. Both libraries are told to use bytes in the order B, G, R, A, so rows pass between them
 * unchanged. `error` is written on failure and left alone on success.
 */
#include "platform/sdl/png_file.hpp"

#include <png.h>

namespace ms::sdl {
namespace {

// libpng's reading state, freed however the read ends (png_image_free may
// run again after libpng freed it itself).
struct PngRead {
  png_image image{};
  PngRead() { image.version = PNG_IMAGE_VERSION; }
  // A copy would share libpng's internal state, and both destructors would free it.
  PngRead(const PngRead&) = delete;
  PngRead& operator=(const PngRead&) = delete;
  ~PngRead() { png_image_free(&image); }
};

std::string why(const png_image& image) {
  return image.message[0] ? std::string(image.message) : std::string("not a readable PNG");
}

}  // namespace

SurfaceHandle loadPng(const std::filesystem::path& path, std::string& error) {
  PngRead read;
  png_image& image = read.image;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) {
    error = why(image);
    return nullptr;
  }
  // Set between the two calls on purpose: the first fills in the file's own format, and the second
  // converts to the one found here.
  image.format = PNG_FORMAT_BGRA;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                       static_cast<int>(image.height), 32,
                                                       SDL_PIXELFORMAT_BGRA32));
  if (!surface) {
    error = std::string("out of memory for the picture: ") + SDL_GetError();
    return nullptr;
  }
  // libpng counts the row stride in components, which are one byte each in this format, so SDL's
  // pitch in bytes fits.
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    error = why(image);
    return nullptr;
  }
  return surface;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& path, std::string& error) {
  // Converting into a new surface accepts other pixel formats and leaves the caller's surface
  // unchanged.
  const SurfaceHandle bgra(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGRA32, 0));
  if (!bgra) {
    error = std::string("cannot convert the picture: ") + SDL_GetError();
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bgra->w);
  image.height = static_cast<png_uint_32>(bgra->h);
  image.format = PNG_FORMAT_BGRA;
  const bool ok = png_image_write_to_file(&image, path.string().c_str(), 0, bgra->pixels,
                                          bgra->pitch, nullptr) != 0;
  if (!ok) error = why(image);
  return ok;
}

}  // namespace ms::sdl
