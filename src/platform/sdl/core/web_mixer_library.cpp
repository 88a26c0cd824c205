/*
 * Serves one constant table of SDL2_mixer function pointers, so here open has nothing to load and
 * current gives the same non-null table even before open is called. The entries are positional and
 * must follow MixerLibrary's own order.
 */
#include "platform/sdl/core/mixer_library.hpp"

namespace ms::sdl {
namespace {

// In the browser SDL2_mixer is linked into the game.
constexpr MixerLibrary kLinked{&::Mix_AllocateChannels, &::Mix_CloseAudio, &::Mix_FreeChunk,
                               &::Mix_HaltChannel,      &::Mix_HookMusic,  &::Mix_Init,
                               &::Mix_LoadWAV_RW,       &::Mix_OpenAudio,  &::Mix_Pause,
                               &::Mix_PlayChannelTimed, &::Mix_QuerySpec,  &::Mix_Quit,
                               &::Mix_Resume,           &::Mix_Volume};

}  // namespace

Result<const MixerLibrary*> MixerLibrary::open() {
  return &kLinked;
}

const MixerLibrary* MixerLibrary::current() {
  return &kLinked;
}

}  // namespace ms::sdl
