/*
 * Turns the bytes of a sound file into a WAV in memory, refusing sounds that last too long or
 * decode to too much. The first bytes choose the path: Ogg Vorbis is decoded here to 16-bit
 * samples and given a fresh header, while a WAV is only checked and has its data length corrected.
 * Both paths ask withinLimits() about the declared length before any sample is decoded, and Ogg is
 * measured again as it decodes.
 */
#include "platform/sdl/core/sound_decoding.hpp"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/settings/printable.hpp"

namespace ms::sdl {
namespace {

using settings::printablePath;

// Each char goes through unsigned char first, as a signed 0x80 would otherwise fill the higher
// bytes with ones. The caller makes sure that four bytes exist at `at`.
std::uint32_t little32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t little16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

// Writes the low byte first: 1036 in four bytes becomes 0C 04 00 00.
void putLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

std::string silent(const std::filesystem::path& file, const std::string& why) {
  return "the sound " + printablePath(file) + " " + why + "; it stays silent";
}

std::string tooLong(const std::filesystem::path& file, const std::string& length) {
  return silent(file, "is longer than the " + std::to_string(kMaxSoundSeconds) +
                          " s a sound may last" + length);
}

std::string tooBig(const std::filesystem::path& file) {
  return silent(file,
                "decodes to more than " + std::to_string(kMaxDecodedSoundBytes >> 20) + " MB");
}

// Refuses a sound by its length in sample frames and its decoded size.
Result<> withinLimits(const std::filesystem::path& file, std::uint64_t frames, long rate,
                      std::uint64_t decodedBytes) {
  // A rate of zero has to be refused before the division below.
  if (rate <= 0) return fail(silent(file, "declares no sample rate"));
  const auto perSecond = static_cast<std::uint64_t>(rate);
  if (frames > std::uint64_t{kMaxSoundSeconds} * perSecond) {
    return fail(tooLong(file, " (it lasts " + std::to_string(frames / perSecond) + " s)"));
  }
  if (decodedBytes > kMaxDecodedSoundBytes) return fail(tooBig(file));
  return {};
}

// --- WAV: the length is in the header; SDL decodes the samples.

struct WavShape {
  std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t rate = 0;
  std::uint64_t dataBytes = 0;
  std::size_t dataSizeAt = 0;  // where the data chunk's length is written
  bool hasFormat = false, hasData = false;
};

// Walks the chunks after the 12 bytes of "RIFF", size and "WAVE", and stops at the first data
// chunk. A format chunk must therefore come before it; without both, the result is empty.
std::optional<WavShape> readWavShape(std::string_view b) {
  WavShape shape;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id = b.substr(at, 4);
    const std::uint64_t size = little32(b, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
      shape.format = little16(b, body);
      shape.channels = little16(b, body + 2);
      shape.rate = little32(b, body + 4);
      shape.blockAlign = little16(b, body + 12);
      shape.bits = little16(b, body + 14);
      shape.hasFormat = true;
    } else if (id == "data") {
      // A header may claim more than the file holds: only what is there decodes.
      shape.dataBytes = std::min<std::uint64_t>(size, b.size() - body);
      shape.dataSizeAt = at + 4;
      shape.hasData = true;
      break;
    }
    // Chunks are padded to an even length, so a size of 5 moves on by 6. The sum is 64-bit and
    // capped at the file's length, so a huge claimed size ends the walk instead of wrapping `at`
    // round to an earlier place.
    at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), b.size()));
  }
  if (!shape.hasFormat || !shape.hasData) return std::nullopt;
  return shape;
}

Result<std::string> checkedWav(std::string_view bytes, const std::filesystem::path& file) {
  const auto shape = readWavShape(bytes);
  // A block of zero bytes would divide by zero when the frames are counted.
  if (!shape || shape->channels == 0 || shape->blockAlign == 0) {
    return fail(silent(file, "is a damaged WAV file"));
  }
  // Samples stored one to a fixed number of bytes: PCM, float, A-law,
  // mu-law (and those in an extensible header). Packed encodings (ADPCM)
  // decode to more than they say and are not played.
  constexpr std::uint16_t kPlain[] = {1, 3, 6, 7, 0xFFFE};
  if (std::find(std::begin(kPlain), std::end(kPlain), shape->format) == std::end(kPlain)) {
    return fail(silent(file, "is a WAV of an encoding the game does not play"));
  }
  const std::uint64_t frames = shape->dataBytes / shape->blockAlign;
  // Counts at least two bytes a sample, because A-law and mu-law grow from 8 to 16 bits when
  // decoded. 1000 bytes of 8-bit mono count as 2000 decoded, and 24-bit samples take (24 + 7) / 8
  // = 3 bytes each.
  const std::uint64_t perSample = std::max<std::uint64_t>(2, (shape->bits + 7u) / 8u);
  if (Result<> ok = withinLimits(file, frames, static_cast<long>(shape->rate),
                                 frames * shape->channels * perSample);
      !ok) {
    return fail(ok.error());
  }
  // The loader is told only of the samples there are: it may make room for
  // as many as the header claims before it reads one.
  std::string out(bytes);
  // Fits in 32 bits, since readWavShape() never lets it exceed the chunk's own 32-bit length. If a
  // header claims 1000000 bytes and 5000 are there, 5000 is written over the claim.
  const auto held = static_cast<std::uint32_t>(shape->dataBytes);
  for (int i = 0; i < 4; ++i) {
    out[shape->dataSizeAt + static_cast<std::size_t>(i)] = static_cast<char>(held >> (8 * i));
  }
  return out;
}

// --- Ogg Vorbis: decoded here, from memory, at most up to the limit.

struct MemoryFile {
  std::string_view bytes;
  std::size_t at = 0;
};

// Follows fread(): it returns whole items, and 0 at the end. With 10 bytes left, a request for 5
// items of 4 bytes copies 8 bytes and returns 2. The subtraction relies on `at` never passing the
// end, which seekMemory() also keeps to.
std::size_t readMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto& f = *static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  const std::size_t n = std::min(count, (f.bytes.size() - f.at) / size);
  std::memcpy(out, f.bytes.data() + f.at, n * size);
  f.at += n * size;
  return n;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& f = *static_cast<MemoryFile*>(source);
  const ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(f.at)
                           : whence == SEEK_END ? static_cast<ogg_int64_t>(f.bytes.size())
                                                : 0;
  const ogg_int64_t to = base + offset;
  // The end itself is a valid position, which lets a seek to the end followed by tellMemory() give
  // the length. A refused seek leaves the position as it was.
  if (to < 0 || to > static_cast<ogg_int64_t>(f.bytes.size())) return -1;
  f.at = static_cast<std::size_t>(to);
  return 0;
}

long tellMemory(void* source) {
  return static_cast<long>(static_cast<MemoryFile*>(source)->at);
}

// Clears the decoder on every way out of decodedOgg(), but only once `open` says that
// ov_open_callbacks() succeeded.
struct VorbisFile {
  OggVorbis_File file{};
  bool open = false;
  VorbisFile() = default;
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;
  ~VorbisFile() {
    if (open) ov_clear(&file);
  }
};

// Builds the 44-byte header of a 16-bit PCM WAV. The first size leaves out the 8 bytes up to its
// own end, hence 36 + dataBytes. For stereo at 44100 Hz the byte rate is 176400 and a frame takes
// 4 bytes.
std::string wavHeader(int channels, long rate, std::size_t dataBytes) {
  std::string out = "RIFF";
  putLittle(out, static_cast<std::uint32_t>(36 + dataBytes), 4);
  out += "WAVEfmt ";
  putLittle(out, 16, 4);
  putLittle(out, 1, 2);  // PCM
  putLittle(out, static_cast<std::uint32_t>(channels), 2);
  putLittle(out, static_cast<std::uint32_t>(rate), 4);
  putLittle(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
  putLittle(out, static_cast<std::uint32_t>(channels * 2), 2);
  putLittle(out, 16, 2);
  out += "data";
  putLittle(out, static_cast<std::uint32_t>(dataBytes), 4);
  return out;
}

Result<std::string> decodedOgg(std::string_view bytes, const std::filesystem::path& file) {
  // Declared before `v` so that it outlives it: the decoder keeps a pointer to it.
  MemoryFile source{bytes};
  VorbisFile v;
  // There is no close callback because the bytes belong to the caller.
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  if (ov_open_callbacks(&source, &v.file, nullptr, 0, callbacks) != 0) {
    return fail(silent(file, "is not a readable Ogg Vorbis file"));
  }
  v.open = true;
  const vorbis_info* info = ov_info(&v.file, -1);
  if (!info || info->channels <= 0) return fail(silent(file, "declares no usable sound"));
  const int channels = info->channels;
  const long rate = info->rate;
  // What the file says of its length, before a sample is decoded...
  const ogg_int64_t declared = ov_pcm_total(&v.file, -1);
  const std::uint64_t frameBytes = 2u * static_cast<std::uint64_t>(channels);
  // ov_pcm_total() reports failure as a negative number. That counts as a claim of 0 here and
  // leaves the limits to the decoding loop.
  const std::uint64_t claimed = declared > 0 ? static_cast<std::uint64_t>(declared) : 0;
  if (Result<> ok = withinLimits(file, claimed, rate, claimed * frameBytes); !ok) {
    return fail(ok.error());
  }
  // ...and what it holds, for a file whose header lies.
  const std::uint64_t longest =
      std::uint64_t{kMaxSoundSeconds} * static_cast<std::uint64_t>(rate) * frameBytes;
  std::string pcm;
  char buffer[4096];
  for (;;) {
    int section = 0;
    // The 2 and 1 ask for signed 16-bit samples, which frameBytes and wavHeader() both assume.
    const long got = ov_read(&v.file, buffer, sizeof buffer,
                             SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
    // A hole is a gap in the stream that the decoder can step over, so reading goes on; other
    // negative results give the sound up.
    if (got == OV_HOLE) continue;
    if (got < 0) return fail(silent(file, "is damaged"));
    if (got == 0) break;
    const vorbis_info* now = ov_info(&v.file, section);
    // An Ogg file may chain several streams, each with its own format, but the one WAV header can
    // describe only one.
    if (!now || now->channels != channels || now->rate != rate) {
      return fail(silent(file, "changes its channels or sample rate midway"));
    }
    // Tested before the append, so `pcm` never grows past either limit.
    const std::uint64_t total = pcm.size() + static_cast<std::uint64_t>(got);
    if (total > longest) return fail(tooLong(file, ""));
    if (total > kMaxDecodedSoundBytes) return fail(tooBig(file));
    pcm.append(buffer, static_cast<std::size_t>(got));
  }
  // The header comes last because only now is the number of bytes known.
  return wavHeader(channels, rate, pcm.size()) + pcm;
}

}  // namespace

Result<std::string> decodeSoundWithinLimits(std::string_view bytes,
                                            const std::filesystem::path& file) {
  if (bytes.substr(0, 4) == "OggS") return decodedOgg(bytes, file);
  // The length test comes first because substr(8, 4) would throw on fewer than 8 bytes.
  if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") {
    return checkedWav(bytes, file);
  }
  return fail(silent(file, "is neither Ogg Vorbis nor WAV"));
}

}  // namespace ms::sdl
