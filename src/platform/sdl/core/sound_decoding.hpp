#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/result.hpp"

namespace ms::sdl {

// A sound played as a chunk (an answer sound, or a loop that cannot be
// streamed) is decoded whole into memory. Its file size says little about
// that: an Ogg Vorbis of a few hundred kilobytes can hold hours of silence.
// So the length is checked before decoding and the decoding stops at the
// limit, whatever the file's header claims.
inline constexpr int kMaxSoundSeconds = 60;
// A minute of 96 kHz stereo: more would be channels or a rate beyond reason.
inline constexpr std::size_t kMaxDecodedSoundBytes = std::size_t{kMaxSoundSeconds} * 96000 * 2 * 2;

// The bytes of an Ogg Vorbis or a PCM WAV sound file as a WAV of 16-bit (or
// the file's own) samples that SDL_mixer loads, unless it lasts longer than
// kMaxSoundSeconds or decodes to more than kMaxDecodedSoundBytes. Fails,
// naming `file` and saying why (too long, damaged, another format).
[[nodiscard]] Result<std::string> decodeSoundWithinLimits(std::string_view bytes,
                                                          const std::filesystem::path& file);

}  // namespace ms::sdl
