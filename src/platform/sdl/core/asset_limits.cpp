/*
 * Reads sound and image files under a size cap and hands their bytes to the decoders, turning each
 * refusal into a message. Both kinds go through readAsset(), which accepts only regular files.
 * Sounds are then decoded to a WAV in memory and loaded by SDL_mixer; images have their sides
 * checked before decoding and again after it. soundWithinLimits() stands apart: it judges a sound
 * from its file status without reading it.
 */
#include "platform/sdl/core/asset_limits.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <string>

#include "platform/sdl/core/png_file.hpp"
#include "platform/sdl/core/sound_decoding.hpp"
#include "platform/settings/posix_file.hpp"
#include "platform/settings/printable.hpp"

namespace ms::sdl {
namespace {

using settings::printablePath;
namespace posix = settings::posix;

// PNG stores its numbers with the high byte first: 00 00 10 00 gives 16 << 8 = 4096. Each byte is
// widened before its shift, so a high first byte stays unsigned.
std::uint32_t bigEndian32(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// The sides are 64-bit so that any unsigned 32-bit value from a header compares unchanged and
// cannot turn negative. A side of 4096 passes, 4097 is refused.
Result<> sizeWithinLimits(const std::filesystem::path& file, std::int64_t w, std::int64_t h) {
  if (w <= kMaxImageSide && h <= kMaxImageSide) return {};
  return fail("the image " + printablePath(file) + " is " + std::to_string(w) + " x " +
              std::to_string(h) + " pixels, more than " + std::to_string(kMaxImageSide) +
              " a side; it is left out");
}

// The signature, the IHDR chunk's length and type, then width and height.
Result<> headerWithinLimits(const std::filesystem::path& file, std::string_view bytes) {
  // The height ends at byte 24: 8 of signature, 4 of length, 4 of type, 4 of width and 4 of
  // height. Success here means only "no objection": bytes that are too short or not PNG are left
  // for decodePng() to refuse.
  if (bytes.size() < 24) return {};
  const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
  static constexpr std::array<unsigned char, 8> kPng = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kPng.begin(), kPng.end(), head)) return {};
  if (bytes.substr(12, 4) != "IHDR") return {};
  return sizeWithinLimits(file, bigEndian32(head + 16), bigEndian32(head + 20));
}

// Rounds down to whole units of 2^20 bytes: 35000000 gives "33 MB".
std::string megabytes(std::uintmax_t bytes) {
  return std::to_string(bytes >> 20) + " MB";
}

// The whole file, when it is a regular one of at most `maxBytes`. `what` and
// `fate` make the reason: "the sound X is a named pipe; it stays silent".
Result<std::string> readAsset(const std::filesystem::path& file, std::uintmax_t maxBytes,
                              const std::string& what, const std::string& fate) {
  // A limit past what memory can address is no limit (a 32-bit wasm's size_t).
  const auto limit = static_cast<std::size_t>(
      std::min<std::uintmax_t>(maxBytes, std::numeric_limits<std::size_t>::max()));
  const Result<posix::FoundFile> read = posix::readRegularFile(file, limit);
  const std::string named = "the " + what + " " + printablePath(file);
  if (!read) return fail("cannot load " + named + " (" + fate + "): " + read.error());
  switch (read->kind) {
    case posix::FoundFile::Kind::kMissing:
      return fail("cannot load " + named + " (" + fate + "): " + posix::errorText(ENOENT));
    case posix::FoundFile::Kind::kNotRegular:
      return fail(named + " is " + read->what + ", not a file; " + fate);
    case posix::FoundFile::Kind::kRegular:
      break;
  }
  // A truncated read holds just the start of the file, so its bytes are never passed on to a
  // decoder.
  if (read->truncated) {
    return fail(named + " is " + megabytes(read->size) + ", more than the " + megabytes(maxBytes) +
                " a" + (what == "image" ? "n " : " ") + what + " may have; " + fate);
  }
  return read->bytes;
}

}  // namespace

Result<> soundWithinLimits(const std::filesystem::path& file) {
  struct stat info {};
  // stat() follows symbolic links, so the kind and size tested below are those of the link's
  // target.
  if (::stat(file.c_str(), &info) != 0) return {};  // the loader says what is wrong
  if (!S_ISREG(info.st_mode)) return fail("the sound " + printablePath(file) + " is not a file");
  const auto bytes = static_cast<std::uintmax_t>(info.st_size);
  if (bytes <= kMaxSoundBytes) return {};
  return fail("the sound " + printablePath(file) + " is " + megabytes(bytes) + ", more than the " +
              megabytes(kMaxSoundBytes) + " a sound may have; it stays silent");
}

Result<ChunkHandle> loadSoundWithinLimits(const MixerLibrary& mixer,
                                          const std::filesystem::path& file) {
  const Result<std::string> bytes = readAsset(file, kMaxSoundBytes, "sound", "it stays silent");
  if (!bytes) return fail(bytes.error());
  const Result<std::string> wav = decodeSoundWithinLimits(bytes.value(), file);
  if (!wav) return fail(wav.error());
  // SDL_RWFromConstMem only points into `wav`, which therefore has to outlive this call. The final
  // 1 makes SDL_mixer close that stream itself, also when loading fails.
  ChunkHandle chunk(
      mixer.Mix_LoadWAV_RW(SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size())), 1));
  if (!chunk) {
    return fail("cannot load the sound " + printablePath(file) +
                " (it stays silent): " + SDL_GetError());
  }
  return chunk;
}

// Applies the byte cap but not the limit on sides, and passes decodePng()'s reason on without the
// file's name; loadImageWithinLimits() adds both.
Result<SurfaceHandle> loadPng(const std::filesystem::path& path) {
  const Result<std::string> bytes = readAsset(path, kMaxImageBytes, "image", "it is left out");
  if (!bytes) return fail(bytes.error());
  return decodePng(bytes.value());
}

Result<SurfaceHandle> loadImageWithinLimits(const std::filesystem::path& file) {
  const Result<std::string> bytes = readAsset(file, kMaxImageBytes, "image", "it is left out");
  if (!bytes) return fail(bytes.error());
  // This has to come before decodePng(), which allocates a surface of the size the header
  // declares: at the limit that is already 4096 * 4096 * 4 bytes, or 64 MB.
  if (Result<> allowed = headerWithinLimits(file, bytes.value()); !allowed)
    return fail(allowed.error());
  Result<SurfaceHandle> image = decodePng(bytes.value());
  if (!image) return fail("cannot load the image " + printablePath(file) + ": " + image.error());
  // Catches what the header check let through without an opinion, by the size the picture really
  // has.
  if (Result<> allowed = sizeWithinLimits(file, image.value()->w, image.value()->h); !allowed) {
    return fail(allowed.error());
  }
  return image;
}

}  // namespace ms::sdl
