/*
 * Loads a texture the first time its name is asked for and answers later requests from the map,
 * failures included.
 */
#include "platform/sdl/caches/image_cache.hpp"

#include "platform/sdl/core/asset_limits.hpp"
#include "platform/sdl/core/sdl_error.hpp"
#include "platform/settings/printable.hpp"

namespace ms::sdl {

const ImageCache::Image* ImageCache::get(const std::string& name) {
  // Without this, the path would be the images directory itself.
  if (name.empty()) return nullptr;
  auto it = images_.find(name);
  if (it == images_.end()) {
    Image image;
    const std::filesystem::path path = dir_ / name;
    const Result<SurfaceHandle> surface = loadImageWithinLimits(path);
    std::string error = surface.error();
    if (surface) {
      image.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface->get()));
      if (!image.texture)
        error = sdlError("cannot load the image " + settings::printablePath(path));
    }
    // A failed load and a failed texture creation both arrive here with a null texture and share
    // one warning.
    if (SDL_Texture* texture = image.texture.get()) {
      SDL_QueryTexture(texture, nullptr, nullptr, &image.width, &image.height);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
      warnings_.warn(error);
    }
    // Stored even without a texture, so a bad file is not tried again each frame.
    it = images_.emplace(name, std::move(image)).first;
  }
  // Map nodes do not move, so the pointer stays good as later images are added.
  return it->second.texture ? &it->second : nullptr;
}

}  // namespace ms::sdl
