#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>

#include "platform/base/result.hpp"
#include "platform/sdl/core/mixer_library.hpp"
#include "platform/sdl/core/sdl_handles.hpp"

namespace ms::sdl {

// Far beyond any asset of the game; a file past them (a mistake, a damaged
// download, a prank) would freeze the menu for seconds, or exhaust memory in
// the decoder, so it is refused before it is decoded. Only regular files are
// read at all: a named pipe would block the game in open(), and a link to a
// device such as /dev/zero would never end.
inline constexpr std::uintmax_t kMaxSoundBytes = std::uintmax_t{32} << 20;
inline constexpr std::uintmax_t kMaxImageBytes = std::uintmax_t{32} << 20;
inline constexpr int kMaxImageSide = 4096;

// Fails, naming the file and saying why, when the sound may not be loaded:
// it is no regular file, or larger than kMaxSoundBytes. Opens nothing.
[[nodiscard]] Result<> soundWithinLimits(const std::filesystem::path& file);

// Decodes the sound whole (sound_decoding.hpp says within which limits) for
// SDL_mixer, whose audio must be open. Fails, naming the file and saying why.
[[nodiscard]] Result<ChunkHandle> loadSoundWithinLimits(const MixerLibrary& mixer,
                                                        const std::filesystem::path& file);

// Decodes the image unless it is past the limits (checked from a PNG's header,
// else from the decoded size). Fails, naming the file and saying why, when it
// is refused or cannot be read.
[[nodiscard]] Result<SurfaceHandle> loadImageWithinLimits(const std::filesystem::path& file);

}  // namespace ms::sdl
