#pragma once
#include <SDL.h>

#include <memory>

// Owning handles for SDL objects: the free function runs when the handle goes,
// on every path out of the scope that made it.
namespace ms::sdl {

template <auto Free>
struct SdlFree {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlFree<SDL_FreeSurface>>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlFree<SDL_DestroyTexture>>;

}  // namespace ms::sdl
