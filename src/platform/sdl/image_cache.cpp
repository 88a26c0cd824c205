/*
 * Loads an image when its name is first asked for and keeps the texture until the cache is
 * destroyed. SDL frees a renderer's textures along with it, so the cache must be destroyed before
 * its renderer.
 */
#include "platform/sdl/image_cache.hpp"

#include "platform/sdl/asset_limits.hpp"
#include "platform/sdl/sdl_error.hpp"
#include "platform/settings/printable.hpp"

namespace ms::sdl {

ImageCache::~ImageCache() {
  for (auto& [name, image] : images_) SDL_DestroyTexture(image.texture);
}

const ImageCache::Image* ImageCache::get(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = images_.find(name);
  if (it == images_.end()) {
    Image image;
    const std::filesystem::path path = dir_ / name;
    std::string error;
    if (SDL_Surface* surface = loadImageWithinLimits(path, error)) {
      image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      SDL_FreeSurface(surface);
      if (!image.texture)
        error = sdlError("cannot load the image " + settings::printablePath(path));
    }
    if (image.texture) {
      SDL_QueryTexture(image.texture, nullptr, nullptr, &image.width, &image.height);
      SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
      SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    } else {
      warnings_.warn(error);
    }
    // A failure is stored too, with a null texture, so a missing file is not read again and its
    // warning is not repeated on every frame.
    it = images_.emplace(name, image).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

}  // namespace ms::sdl
