#pragma once
#include <SDL.h>

#include <cstdint>
#include <list>
#include <optional>

#include "platform/engine/ui/look.hpp"
#include "platform/sdl/caches/cache_clock.hpp"
#include "platform/sdl/core/sdl_handles.hpp"

namespace ms::sdl {

// A rounded face (fill, optional border, soft rim) as it lands on the output
// pixels. Lengths in output pixels.
struct FaceShape {
  SDL_FRect rect{};
  float radius = 0;
  ui::Color fill;
  float borderWidth = 0;  // 0 = no border
  ui::Color border;
};

// Rounded faces drawn once into textures and copied each frame: the software
// renderer fills triangles slowly, and faces rarely change. A face is drawn
// at its sub-pixel offset, so the copy lands on whole pixels and looks the
// same as the shape drawn in place. Entries not drawn for a few seconds of
// wall time go (see CacheClock), and there are never more than a few dozen
// besides those of the frame being drawn.
class FaceCache {
 public:
  struct Placed {
    SDL_Texture* texture = nullptr;
    SDL_Rect target{};             // whole output pixels; the texture's own size
    float insetX = 0, insetY = 0;  // where the face's rect starts in the texture
    std::uint64_t serial = 0;      // newContentSerial() of the texture
  };

  explicit FaceCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  FaceCache(const FaceCache&) = delete;
  FaceCache& operator=(const FaceCache&) = delete;

  // The face's texture, made if needed; empty when SDL cannot make it.
  std::optional<Placed> get(const FaceShape& face);
  // A drawn frame starts at `now` (seconds); `home`: it shows the home
  // screen, whose faces then outlast other screens (see CacheClock).
  void beginFrame(double now, bool home = false) { clock_.beginFrame(now, home); }
  // Drops the faces gone stale by `now`; cheap, for every turn of the loop.
  // How many it dropped.
  int trim(double now);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    std::int32_t w = 0, h = 0, fracX = 0, fracY = 0, radius = 0, borderWidth = 0;
    ui::Color fill, border;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Entry {
    Key key;
    TextureHandle texture;
    int width = 0, height = 0;
    float insetX = 0, insetY = 0;
    std::uint64_t serial = 0;
    CacheClock::Stamp used;
  };
  TextureHandle make(const FaceShape& face, int width, int height, float insetX, float insetY);
  void keepWithinBudget();  // keeps the cache within its count and size, but for this frame's

  SDL_Renderer* renderer_;
  std::list<Entry> entries_;  // most recently used first
  CacheClock clock_;
};

}  // namespace ms::sdl
