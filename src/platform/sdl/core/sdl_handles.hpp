#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

// Owning handles for SDL and SDL2_ttf objects (SDL2_mixer's chunks are in
// mixer_library.hpp): the free function runs when the handle goes, on every
// path out of the scope that made it, and only once. A handle must go before what its object
// depends on: a texture before its renderer, the renderer before its window, a font before
// TTF_Quit, a chunk before Mix_CloseAudio. Members go in the reverse order of
// their declaration, so the owner of those is declared first.
namespace ms::sdl {

template <auto Free>
struct SdlFree {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlFree<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlFree<SDL_DestroyRenderer>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlFree<SDL_FreeSurface>>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlFree<SDL_DestroyTexture>>;
using AudioStreamHandle = std::unique_ptr<SDL_AudioStream, SdlFree<SDL_FreeAudioStream>>;
using FontHandle = std::unique_ptr<TTF_Font, SdlFree<TTF_CloseFont>>;

// A library or subsystem started by hand (SDL_Init, TTF_Init, Mix_OpenAudio):
// call start() once it started, and `Stop` runs when the guard goes, or at
// stop() if that comes first. Declare it before the handles of what it owns,
// so those go first.
template <void (*Stop)()>
class Started {
 public:
  Started() = default;
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  ~Started() { stop(); }

  void start() { on_ = true; }
  void stop() {
    if (on_) Stop();
    on_ = false;
  }
  explicit operator bool() const { return on_; }

 private:
  bool on_ = false;
};

inline void quitAudioSubsystem() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace ms::sdl
