#pragma once
#include <SDL_mixer.h>

#include <memory>

#include "platform/base/result.hpp"

namespace ms::sdl {

// SDL2_mixer, opened when the sound starts (after the first frame is on
// screen) rather than when the game starts: through its codec libraries it
// pulls in some twenty more (a MIDI synthesiser, GLib, JACK among them), and
// resolving them at exec kept the first frame waiting. On the web it is
// linked in and "opening" it costs nothing. Once opened it stays for the
// rest of the run: the audio thread calls into it.
struct MixerLibrary {
  decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
  decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
  decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
  decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
  decltype(&::Mix_HookMusic) Mix_HookMusic = nullptr;
  decltype(&::Mix_Init) Mix_Init = nullptr;
  decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW = nullptr;
  decltype(&::Mix_OpenAudio) Mix_OpenAudio = nullptr;
  decltype(&::Mix_Pause) Mix_Pause = nullptr;
  decltype(&::Mix_PlayChannelTimed) Mix_PlayChannelTimed = nullptr;
  decltype(&::Mix_QuerySpec) Mix_QuerySpec = nullptr;
  decltype(&::Mix_Quit) Mix_Quit = nullptr;
  decltype(&::Mix_Resume) Mix_Resume = nullptr;
  decltype(&::Mix_Volume) Mix_Volume = nullptr;

  // Opens SDL2_mixer the first time; fails, saying what is missing, when it
  // cannot (a failed open is not retried).
  [[nodiscard]] static Result<const MixerLibrary*> open();
  // The library once open() has succeeded, else nullptr.
  static const MixerLibrary* current();
};

// A chunk freed through the opened library.
struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const {
    if (const MixerLibrary* mixer = MixerLibrary::current()) mixer->Mix_FreeChunk(chunk);
  }
};
using ChunkHandle = std::unique_ptr<Mix_Chunk, ChunkFree>;

inline void quitMixer() {
  if (const MixerLibrary* mixer = MixerLibrary::current()) mixer->Mix_Quit();
}
inline void closeMixerAudio() {
  if (const MixerLibrary* mixer = MixerLibrary::current()) mixer->Mix_CloseAudio();
}

}  // namespace ms::sdl
