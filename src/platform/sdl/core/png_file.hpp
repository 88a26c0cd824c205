#pragma once
#include <SDL.h>

#include <filesystem>
#include <string_view>

#include "platform/base/result.hpp"
#include "platform/sdl/core/sdl_handles.hpp"

namespace ms::sdl {

// PNG pictures through libpng alone: the game's images, icon and screenshots
// are all PNG, and an image library with every other format's decoder would
// map a dozen more shared libraries into the game at exec.

// A 32-bit surface (SDL_PIXELFORMAT_BGRA32, straight alpha) of the file.
[[nodiscard]] Result<SurfaceHandle> loadPng(const std::filesystem::path& path);
// The same of a PNG file's bytes.
[[nodiscard]] Result<SurfaceHandle> decodePng(std::string_view bytes);
// Writes a 32-bit surface as PNG.
[[nodiscard]] Result<> savePng(SDL_Surface* surface, const std::filesystem::path& path);

}  // namespace ms::sdl
