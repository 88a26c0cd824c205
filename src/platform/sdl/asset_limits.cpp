#include "platform/sdl/asset_limits.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

#include "platform/sdl/png_file.hpp"
#include "platform/settings/printable.hpp"

namespace ms::sdl {
namespace {

using settings::printablePath;

std::uint32_t bigEndian32(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

std::optional<std::string> sizeRefusal(const std::filesystem::path& file, std::int64_t w,
                                       std::int64_t h) {
  if (w <= kMaxImageSide && h <= kMaxImageSide) return std::nullopt;
  return "the image " + printablePath(file) + " is " + std::to_string(w) + " x " +
         std::to_string(h) + " pixels, more than " + std::to_string(kMaxImageSide) +
         " a side; it is left out";
}

}  // namespace

std::optional<std::string> soundRefusal(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(file, error);
  if (error || bytes <= kMaxSoundBytes) return std::nullopt;  // the loader says what is wrong
  return "the sound " + printablePath(file) + " is " + std::to_string(bytes >> 20) +
         " MB, more than the " + std::to_string(kMaxSoundBytes >> 20) +
         " MB a sound may have; it stays silent";
}

std::optional<std::string> imageRefusal(const std::filesystem::path& file) {
  // The signature, the IHDR chunk's length and type, then width and height.
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  static constexpr std::array<unsigned char, 8> kPng = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kPng.begin(), kPng.end(), head.begin())) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(head.data() + 12), 4) != "IHDR") {
    return std::nullopt;
  }
  return sizeRefusal(file, bigEndian32(head.data() + 16), bigEndian32(head.data() + 20));
}

SurfaceHandle loadImageWithinLimits(const std::filesystem::path& file, std::string& error) {
  if (auto refusal = imageRefusal(file)) {
    error = std::move(*refusal);
    return nullptr;
  }
  std::string why;
  SurfaceHandle image = loadPng(file, why);
  if (!image) {
    error = "cannot load the image " + printablePath(file) + ": " + why;
    return nullptr;
  }
  if (auto refusal = sizeRefusal(file, image->w, image->h)) {
    error = std::move(*refusal);
    return nullptr;
  }
  return image;
}

}  // namespace ms::sdl
