#pragma once
#include <cstdint>
#include <vector>

#include "platform/sdl/caches/face_cache.hpp"

namespace ms::sdl {

inline constexpr float kRim = 0.8f;  // width of a face's soft edge, in output pixels

// `face` rasterised into `width` x `height` straight-alpha ARGB pixels, its
// rect starting at (`insetX`, `insetY`). Each pixel is sampled at its centre
// like the renderers fill triangles: solid inside, the border band solid, the
// rim fading over kRim outside, and the border laid over the fill.
std::vector<std::uint32_t> rasterFace(const FaceShape& face, int width, int height, float insetX,
                                      float insetY);

// The one pixel (`x`, `y`) of what rasterFace() makes, sampled on its own.
std::uint32_t facePixel(const FaceShape& face, float insetX, float insetY, int x, int y);

}  // namespace ms::sdl
