/*
 * Turns away oversized sounds and images before their loaders spend time and memory on them.
 * Sounds are judged by file size, images by their sides in pixels. loadImageWithinLimits checks
 * the PNG header, decodes, then checks the decoded size. A check that cannot read what it needs
 * passes the file, leaving the loader to report the trouble.
 */
#include "platform/sdl/asset_limits.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/sdl/png_file.hpp"
#include "platform/settings/printable.hpp"

namespace ms::sdl {
namespace {

using settings::printablePath;

// Each byte is widened before the shift, so a top byte of 0x80 or more does not overflow a signed
// int.
std::uint32_t bigEndian32(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// The sides are 64-bit so that a header value above the int range stays positive and is refused. A
// side of exactly 4096 passes.
Result<> sizeWithinLimits(const std::filesystem::path& file, std::int64_t w, std::int64_t h) {
  if (w <= kMaxImageSide && h <= kMaxImageSide) return {};
  return fail("the image " + printablePath(file) + " is " + std::to_string(w) + " x " +
              std::to_string(h) + " pixels, more than " + std::to_string(kMaxImageSide) +
              " a side; it is left out");
}

}  // namespace

Result<> soundWithinLimits(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(file, error);
  if (error || bytes <= kMaxSoundBytes) return {};  // the loader says what is wrong
  return fail("the sound " + printablePath(file) + " is " + std::to_string(bytes >> 20) +
              " MB, more than the " + std::to_string(kMaxSoundBytes >> 20) +
              " MB a sound may have; it stays silent");
}

Result<> imageWithinLimits(const std::filesystem::path& file) {
  // The signature, the IHDR chunk's length and type, then width and height.
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  // A file shorter than 24 bytes passes here, as it shows no size to judge.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {};
  static constexpr std::array<unsigned char, 8> kPng = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kPng.begin(), kPng.end(), head.begin())) return {};
  if (std::string_view(reinterpret_cast<const char*>(head.data() + 12), 4) != "IHDR") return {};
  // The 8-byte signature, 4-byte length and 4-byte type put the width at offset 16 and the height
  // at 20.
  return sizeWithinLimits(file, bigEndian32(head.data() + 16), bigEndian32(head.data() + 20));
}

Result<SurfaceHandle> loadImageWithinLimits(const std::filesystem::path& file) {
  if (Result<> allowed = imageWithinLimits(file); !allowed) return fail(allowed.error());
  Result<SurfaceHandle> image = loadPng(file);
  if (!image) return fail("cannot load the image " + printablePath(file) + ": " + image.error());
  // Catches what the header check let through without knowing its size.
  if (Result<> allowed = sizeWithinLimits(file, image.value()->w, image.value()->h); !allowed) {
    return fail(allowed.error());
  }
  return image;
}

}  // namespace ms::sdl
