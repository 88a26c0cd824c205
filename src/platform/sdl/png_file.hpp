#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>

#include "platform/sdl/sdl_handles.hpp"

namespace ms::sdl {

// PNG pictures through libpng alone: the game's images, icon and screenshots
// are all PNG, and an image library with every other format's decoder would
// map a dozen more shared libraries into the game at exec.

// A 32-bit surface (SDL_PIXELFORMAT_BGRA32, straight alpha) of the file, or
// empty with `error` saying why.
SurfaceHandle loadPng(const std::filesystem::path& path, std::string& error);
// Writes a 32-bit surface as PNG; false with `error` saying why.
bool savePng(SDL_Surface* surface, const std::filesystem::path& path, std::string& error);

}  // namespace ms::sdl
