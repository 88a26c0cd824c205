#include "platform/sdl/caches/face_cache.hpp"

#include <algorithm>
#include <cmath>

#include "platform/sdl/caches/face_raster.hpp"

namespace ms::sdl {
namespace {

constexpr std::size_t kMaxFaces = 64;
constexpr long kMaxPixels = 4L * 1024 * 1024;  // 16 MB of textures at most

std::int32_t sixtyFourths(float v) {
  return static_cast<std::int32_t>(std::lround(v * 64.0f));
}

}  // namespace

std::optional<FaceCache::Placed> FaceCache::get(const FaceShape& face) {
  const SDL_FRect& r = face.rect;
  const float x0 = std::floor(r.x - kRim), y0 = std::floor(r.y - kRim);
  const Key key{sixtyFourths(r.w),
                sixtyFourths(r.h),
                sixtyFourths(r.x - std::floor(r.x)),
                sixtyFourths(r.y - std::floor(r.y)),
                sixtyFourths(face.radius),
                sixtyFourths(face.borderWidth),
                face.fill,
                face.border};
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (it == entries_.end()) {
    const int width = static_cast<int>(std::ceil(r.x + r.w + kRim) - x0);
    const int height = static_cast<int>(std::ceil(r.y + r.h + kRim) - y0);
    const float insetX = r.x - x0, insetY = r.y - y0;
    TextureHandle texture = make(face, width, height, insetX, insetY);
    if (!texture) return std::nullopt;
    entries_.push_front(
        {key, std::move(texture), width, height, insetX, insetY, newContentSerial(), {}});
    clock_.touch(entries_.front().used);
    keepWithinBudget();
    it = entries_.begin();
  } else if (it != entries_.begin()) {
    entries_.splice(entries_.begin(), entries_, it);
  }
  clock_.touch(it->used);
  return Placed{it->texture.get(),
                {static_cast<int>(x0), static_cast<int>(y0), it->width, it->height},
                it->insetX,
                it->insetY,
                it->serial};
}

TextureHandle FaceCache::make(const FaceShape& face, int width, int height, float insetX,
                              float insetY) {
  if (width <= 0 || height <= 0) return nullptr;
  TextureHandle texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) return nullptr;
  const std::vector<std::uint32_t> pixels = rasterFace(face, width, height, insetX, insetY);
  if (SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4) != 0 ||
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND) != 0) {
    return nullptr;
  }
  return texture;
}

// Over the budget, the faces drawn longest ago go first. The frame being
// drawn keeps all of its own, however many: it has yet to copy them, and a
// screen of more faces than the budget (a grid of a few hundred cells) would
// otherwise lose its first ones before they are on the screen.
void FaceCache::keepWithinBudget() {
  long pixels = 0;
  for (const Entry& e : entries_) pixels += static_cast<long>(e.width) * e.height;
  auto it = entries_.end();
  while (it != entries_.begin() && (entries_.size() > kMaxFaces || pixels > kMaxPixels)) {
    --it;
    if (clock_.inLastFrame(it->used)) continue;
    pixels -= static_cast<long>(it->width) * it->height;
    it = entries_.erase(it);
  }
}

int FaceCache::trim(double now) {
  // The home screen's faces stay wherever they are in the list.
  const std::size_t had = entries_.size();
  entries_.remove_if([&](const Entry& e) { return clock_.stale(e.used, now); });
  return static_cast<int>(had - entries_.size());
}

}  // namespace ms::sdl
