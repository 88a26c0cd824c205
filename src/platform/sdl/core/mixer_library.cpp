/*
 * Loads SDL2_mixer at run time and fills a table with its function pointers. The first open()
 * builds the one Loader, and its table or its error then answers every later call. `opened` is set
 * only after a complete load, so current() gives nullptr until then and never starts the load
 * itself.
 */
#include "platform/sdl/core/mixer_library.hpp"

#include <dlfcn.h>

#include <atomic>
#include <string>

namespace ms::sdl {
namespace {

// SDL2_mixer's soname for every 2.x release.
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

struct Loader {
  MixerLibrary lib;
  std::string error;

  // The slot's own type is the cast's target, so each pointer gets the signature SDL_mixer.h
  // declares. Only the first missing name is kept as the error; binding goes on after it.
  template <class F>
  void bind(void* handle, F& slot, const char* name) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot && error.empty()) error = std::string("SDL2_mixer has no ") + name;
  }

  Loader() {
    // Never closed: the audio thread runs in it until the process ends.
    void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      // dlerror() may return null, which must not reach a std::string.
      const char* why = dlerror();
      error = std::string("cannot load ") + kSoname + (why ? std::string(": ") + why : "");
      return;
    }
    bind(handle, lib.Mix_AllocateChannels, "Mix_AllocateChannels");
    bind(handle, lib.Mix_CloseAudio, "Mix_CloseAudio");
    bind(handle, lib.Mix_FreeChunk, "Mix_FreeChunk");
    bind(handle, lib.Mix_HaltChannel, "Mix_HaltChannel");
    bind(handle, lib.Mix_HookMusic, "Mix_HookMusic");
    bind(handle, lib.Mix_Init, "Mix_Init");
    bind(handle, lib.Mix_LoadWAV_RW, "Mix_LoadWAV_RW");
    bind(handle, lib.Mix_OpenAudio, "Mix_OpenAudio");
    bind(handle, lib.Mix_Pause, "Mix_Pause");
    bind(handle, lib.Mix_PlayChannelTimed, "Mix_PlayChannelTimed");
    bind(handle, lib.Mix_QuerySpec, "Mix_QuerySpec");
    bind(handle, lib.Mix_Quit, "Mix_Quit");
    bind(handle, lib.Mix_Resume, "Mix_Resume");
    bind(handle, lib.Mix_Volume, "Mix_Volume");
  }
};

const Loader& loader() {
  static const Loader loaded;  // thread-safe, once
  return loaded;
}

std::atomic<bool> opened{false};

}  // namespace

Result<const MixerLibrary*> MixerLibrary::open() {
  const Loader& l = loader();
  if (!l.error.empty()) return fail(l.error);
  opened = true;
  return &l.lib;
}

const MixerLibrary* MixerLibrary::current() {
  return opened ? &loader().lib : nullptr;
}

}  // namespace ms::sdl
