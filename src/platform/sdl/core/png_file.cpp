/*
 * Converts between PNG data and 32-bit SDL surfaces with libpng's simplified API. Reading takes
 * two steps on one png_image: the first finds the width and height, from which the surface is
 * made, and the second writes the pixels straight into it. Writing converts the given surface to
 * the same BGRA layout first.
 */
#include "platform/sdl/core/png_file.hpp"

#include <png.h>

namespace ms::sdl {
namespace {

// libpng's reading state, freed however the read ends (png_image_free may
// run again after libpng freed it itself).
struct PngRead {
  png_image image{};
  // libpng refuses a png_image whose version is not set before the first call.
  PngRead() { image.version = PNG_IMAGE_VERSION; }
  PngRead(const PngRead&) = delete;
  PngRead& operator=(const PngRead&) = delete;
  ~PngRead() { png_image_free(&image); }
};

std::string why(const png_image& image) {
  return image.message[0] ? std::string(image.message) : std::string("not a readable PNG");
}

}  // namespace

Result<SurfaceHandle> decodePng(std::string_view bytes) {
  PngRead read;
  png_image& image = read.image;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return fail(why(image));
  }
  // Set between the two steps, this makes libpng convert whatever the file holds to the byte order
  // of SDL_PIXELFORMAT_BGRA32.
  image.format = PNG_FORMAT_BGRA;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                       static_cast<int>(image.height), 32,
                                                       SDL_PIXELFORMAT_BGRA32));
  if (!surface) return fail(std::string("out of memory for the picture: ") + SDL_GetError());
  // libpng counts the row stride in components, which for 8-bit channels equals SDL's pitch in
  // bytes.
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    return fail(why(image));
  }
  return surface;
}

Result<> savePng(SDL_Surface* surface, const std::filesystem::path& path) {
  const SurfaceHandle bgra(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGRA32, 0));
  if (!bgra) return fail(std::string("cannot convert the picture: ") + SDL_GetError());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bgra->w);
  image.height = static_cast<png_uint_32>(bgra->h);
  image.format = PNG_FORMAT_BGRA;
  if (png_image_write_to_file(&image, path.string().c_str(), 0, bgra->pixels, bgra->pitch,
                              nullptr) == 0) {
    return fail(why(image));
  }
  return {};
}

}  // namespace ms::sdl
