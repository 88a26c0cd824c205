#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdl/sdl_handles.hpp"

namespace ms::sdl {

// Far beyond any asset of the game; a file past them (a mistake, a damaged
// download, a prank) would freeze the menu for seconds, or exhaust memory in
// the decoder, so it is refused before it is decoded.
inline constexpr std::uintmax_t kMaxSoundBytes = std::uintmax_t{32} << 20;
inline constexpr int kMaxImageSide = 4096;

// Why the sound file may not be loaded, naming it; nothing when it may.
std::optional<std::string> soundRefusal(const std::filesystem::path& file);

// Why the image may not be decoded: a PNG's size is read from its header.
std::optional<std::string> imageRefusal(const std::filesystem::path& file);

// Decodes the image unless it is past the limits (checked from a PNG's header,
// else from the decoded size). Empty, with `error` naming the file and saying
// why, when it is refused or cannot be read.
SurfaceHandle loadImageWithinLimits(const std::filesystem::path& file, std::string& error);

}  // namespace ms::sdl
