#pragma once
#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/sdl/core/sdl_handles.hpp"
#include "platform/sdl/core/warnings.hpp"

namespace ms::sdl {

// Images under assets/images, loaded once each. A missing or unreadable file
// is reported once and then drawn as nothing.
class ImageCache {
 public:
  struct Image {
    TextureHandle texture;
    int width = 0, height = 0;
  };

  ImageCache(SDL_Renderer* renderer, std::filesystem::path imagesDir, Warnings& warnings)
      : renderer_(renderer), dir_(std::move(imagesDir)), warnings_(warnings) {}
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  const Image* get(const std::string& name);  // null when it cannot be had

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path dir_;
  Warnings& warnings_;
  std::map<std::string, Image> images_;
};

}  // namespace ms::sdl
