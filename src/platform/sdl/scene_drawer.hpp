#pragma once
#include <SDL.h>

#include "platform/engine/tall_canvas.hpp"
#include "platform/sdl/caches/image_cache.hpp"
#include "platform/sdl/caches/text_cache.hpp"
#include "platform/sdl/sdl_media.hpp"
#include "platform/sdl/window/painter.hpp"

namespace ms::ads {
class HouseAds;
}
namespace ms::engine {
class Engine;
class GameObject;
}  // namespace ms::engine

namespace ms::sdl {

inline constexpr ui::Color kCanvasColor = ui::rgb(0xfbf7ef);  // under every scene

// Draws every shown object from its rect, look and widgets, lowest z first
// and then in creation order, and the house banner over it all.
class SceneDrawer {
 public:
  SceneDrawer(Painter& painter, TextCache& text, ImageCache& images, const SdlMedia& media)
      : painter_(painter), text_(text), images_(images), media_(media) {}

  // The house banner's picture under images/ (banner.png unless the player's
  // language has its own); banner.png stands in if it cannot be loaded.
  void setBannerImage(std::string name) { bannerImage_ = std::move(name); }
  // The scene (build index) the player keeps coming back to: the text and
  // faces of its last frame stay cached while other scenes are shown, so
  // coming back renders none of them again. -1: none.
  void setHomeScene(int buildIndex) { homeScene_ = buildIndex; }

  // Draws the scene: whole when `whole` (the window was uncovered, resized,
  // or its pixels cannot be kept), else only where it changed since the last
  // frame. `now` (seconds) ages the text and face caches.
  PaintList::Outcome draw(const engine::Engine& engine, const ads::HouseAds& ads,
                          const Letterbox& box, double now, bool whole);
  // Frees cached text and faces not drawn for a few seconds, drawn frame or
  // not; true when anything was freed.
  bool trim(double now) { return text_.trim(now) + painter_.trim(now) > 0; }

 private:
  void drawObject(const engine::GameObject& o);
  ui::Color faceColor(const engine::GameObject& o) const;
  void drawFace(const engine::GameObject& o, const SDL_FRect& r);
  void drawImage(const engine::GameObject& o, const SDL_FRect& r);
  void drawBar(const engine::GameObject& o, const SDL_FRect& r);
  SDL_FRect drawToggleBox(const engine::GameObject& o, const SDL_FRect& r);
  void drawVideo(const engine::GameObject& o, const SDL_FRect& r);
  void drawText(const engine::GameObject& o, const SDL_FRect& r);
  void drawChosenBadge(const engine::GameObject& o, const SDL_FRect& r);
  void drawFocusRing(const engine::GameObject& o);
  void drawBanner();

  Painter& painter_;
  TextCache& text_;
  ImageCache& images_;
  const SdlMedia& media_;
  std::string bannerImage_ = "banner.png";
  int homeScene_ = -1;
  const engine::GameObject* held_ = nullptr;    // under the finger this frame
  const engine::TallCanvas* placed_ = nullptr;  // where objects go this frame
  bool pressedNow_ = false;                     // the object being drawn is held
};

}  // namespace ms::sdl
