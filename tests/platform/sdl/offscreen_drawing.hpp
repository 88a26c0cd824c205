/*
 * Draws a game into a surface in memory, so that tests can read back the pixels without a window.
 * The constructor builds a chain from surface and renderer through the caches to the drawer, and a
 * failed step leaves the drawer null, so check that before calling draw. The pixel readers look
 * straight at the surface that draw has filled.
 */
#pragma once
#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/headless/harness.hpp"
#include "platform/sdl/audio/mixer_audio.hpp"
#include "platform/sdl/caches/image_cache.hpp"
#include "platform/sdl/caches/text_cache.hpp"
#include "platform/sdl/scene_drawer.hpp"
#include "platform/sdl/sdl_media.hpp"
#include "platform/sdl/window/painter.hpp"

namespace ms::sdl {

inline const std::filesystem::path kAssets = MS_ASSETS_DIR;

// One way of drawing the game into a surface of its own.
struct Drawing {
  Warnings warnings;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TextCache> text;
  std::unique_ptr<ImageCache> images;
  std::unique_ptr<MixerAudio> audio;
  std::unique_ptr<SdlMedia> media;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<SceneDrawer> drawer;

  Drawing(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) return;
    if (auto opened =
            TextCache::open(renderer, kAssets / "fonts" / "SprintSans-Bold.ttf", warnings)) {
      text = std::move(opened).value();
    }
    images = std::make_unique<ImageCache>(renderer, kAssets / "images", warnings);
    audio = std::make_unique<MixerAudio>(kAssets, false, warnings);
    media = std::make_unique<SdlMedia>(renderer, kAssets, *audio);
    painter = std::make_unique<Painter>(renderer);
    if (text) drawer = std::make_unique<SceneDrawer>(*painter, *text, *images, *media);
  }
  // Surface and renderer are raw owned pointers, so a copy would free them twice.
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  ~Drawing() {
    // Users go before what they use: the drawer before the parts it was built on, the caches
    // before the renderer that owns their textures, and the surface last because the renderer
    // draws into it.
    drawer.reset();
    painter.reset();
    media.reset();
    audio.reset();
    images.reset();
    text.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  // The colour of the pixel at (x, y), 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const {
    // Rows are pitch bytes apart, which may be more than w * 4. The coordinates aren't checked, so
    // they must lie within the surface.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::uint32_t argb = 0;
    std::memcpy(&argb, row + x * 4, 4);
    return argb & 0xFFFFFFu;
  }
  PaintList::Outcome draw(headless::Harness& game, double now, bool whole) {
    const PaintList::Outcome out =
        drawer->draw(game.engine(), game.ads(), Letterbox::fit(surface->w, surface->h), now, whole);
    // SDL may hold draw commands in a batch; without the flush the surface could still lack them
    // when its pixels are read.
    SDL_RenderFlush(renderer);
    return out;
  }
  // Both drawings must have the same size, as this one's bounds serve for both. Alpha bytes count
  // too, unlike in pixel().
  bool samePixels(const Drawing& other) const {
    for (int y = 0; y < surface->h; ++y) {
      const auto* a = static_cast<const char*>(surface->pixels) + y * surface->pitch;
      const auto* b = static_cast<const char*>(other.surface->pixels) + y * other.surface->pitch;
      if (std::memcmp(a, b, static_cast<std::size_t>(surface->w) * 4) != 0) return false;
    }
    return true;
  }
};

}  // namespace ms::sdl
