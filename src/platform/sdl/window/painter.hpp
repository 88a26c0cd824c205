#pragma once
#include <SDL.h>

#include <vector>

#include "platform/engine/ui/look.hpp"
#include "platform/sdl/caches/face_cache.hpp"
#include "platform/sdl/window/letterbox.hpp"
#include "platform/sdl/window/paint_list.hpp"

namespace ms::sdl {

// Shapes in output pixels, placed through the letterbox. Rounded shapes are
// triangle meshes with a soft one-pixel rim, so their edges do not look jagged
// on any renderer, the software one included. A frame is collected between
// begin() and finish() and drawn there, whole or only where it changed.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer), faces_(renderer) {}

  // Starts a frame: bars in `bars`, the canvas in `canvas`, clipped to it.
  void begin(const Letterbox& box, ui::Color bars, ui::Color canvas);
  // Draws the frame collected since begin(): whole when `whole`, else only
  // the part that differs from the last one (see PaintList).
  PaintList::Outcome finish(bool whole) { return list_.draw(renderer_, whole); }
  const Letterbox& box() const { return box_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_FRect toOutput(const ui::Rect& canvasRect) const;
  float toOutput(int canvasLength) const { return static_cast<float>(canvasLength) * box_.scale; }

  void fillRect(const SDL_FRect& r, ui::Color color);  // square corners, no soft rim
  // A rounded face with its border, from the face cache.
  void face(const FaceShape& shape);
  // The `fill` share of a rounded bar `whole`, from the side `direction`
  // starts at: the whole bar's cached face, cut so both ends stay rounded.
  void filledPart(const SDL_FRect& whole, float radius, float fill, ui::FillDirection direction,
                  ui::Color color);
  // The face cache's clock: a drawn frame starts at `now` (`home`: showing
  // the home screen); trim drops the faces not drawn for a few seconds (see
  // CacheClock).
  void beginFrame(double now, bool home = false) { faces_.beginFrame(now, home); }
  int trim(double now) { return faces_.trim(now); }
  void fillRounded(const SDL_FRect& r, float radius, ui::Color color);
  void strokeRounded(const SDL_FRect& r, float radius, float width, ui::Color color);
  void line(SDL_FPoint a, SDL_FPoint b, float width, ui::Color color);  // round caps
  // The `fill` share of a ring `width` thick inside `box`, clockwise from the top.
  void ring(const SDL_FRect& box, float width, float fill, ui::Color color);
  // `content` names what the texture shows (0: the texture alone says it).
  void texture(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
               std::uint64_t content = 0);

 private:
  using Outline = std::vector<SDL_FPoint>;
  Outline outline(const SDL_FRect& r, float radius, int segments) const;
  void strip(const Outline& a, ui::Color ca, const Outline& b, ui::Color cb);
  void flush();
  bool copyPart(const FaceCache::Placed& placed, const SDL_FRect& whole, float radius, float fill,
                ui::FillDirection direction, ui::Color tint);

  SDL_Renderer* renderer_;
  Letterbox box_;
  FaceCache faces_;
  PaintList list_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

// A rectangle `w` x `h` as large as fits in `into`, centred: images and the
// video keep their shape.
SDL_FRect fitInside(const SDL_FRect& into, float w, float h);

}  // namespace ms::sdl
