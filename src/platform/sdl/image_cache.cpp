#include "platform/sdl/image_cache.hpp"

#include <SDL_image.h>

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
    image.texture = IMG_LoadTexture(renderer_, path.string().c_str());
    if (image.texture) {
      SDL_QueryTexture(image.texture, nullptr, nullptr, &image.width, &image.height);
      SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
      SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    } else {
      warnings_.warn("cannot load the image " + path.string() + ": " + IMG_GetError());
    }
    it = images_.emplace(name, image).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

}  // namespace ms::sdl
