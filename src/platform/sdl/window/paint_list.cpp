/*
 * Records a frame's drawing as commands and replays only as much of it as the change since the
 * previous frame calls for. A frame runs begin, then fill, copy and geometry in painting order,
 * then draw, which compares the two lists position by position and repaints the whole window, one
 * rectangle or nothing. The frames trade places in begin, so last_ matches the screen only when
 * each begin is followed by a draw. Geometry commands hold offsets into their own frame's shared
 * vertex and index arrays.
 */
#include "platform/sdl/window/paint_list.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ms::sdl {
namespace {

// More than this share of the window changed: one whole frame is as cheap.
constexpr double kWholeShare = 0.5;

// The whole pixels a float rectangle may touch, with a pixel to spare for
// blending at its edges.
SDL_Rect touched(const SDL_FRect& r) {
  // For x = 10.3 and w = 5.2 this gives x0 = 9 and x1 = 17, so 8 pixels wide. Even a rectangle of
  // no size gets bounds 2 pixels wide and high.
  const int x0 = static_cast<int>(std::floor(r.x)) - 1, y0 = static_cast<int>(std::floor(r.y)) - 1;
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)) + 1;
  const int y1 = static_cast<int>(std::ceil(r.y + r.h)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
  // An empty `a` means nothing has been gathered yet; its 0, 0 corner must not stretch the result
  // to the window's origin.
  if (a.w <= 0 || a.h <= 0) return b;
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

bool sameColor(ui::Color a, ui::Color b) {
  return a == b;
}

}  // namespace

void PaintList::begin(const Letterbox& box, ui::Color bars, ui::Color canvas) {
  // The frame recorded before becomes the one to compare with, and the older one's vectors are
  // emptied and filled again, which keeps their memory.
  std::swap(now_, last_);
  now_.box = box;
  now_.bars = bars;
  now_.canvas = canvas;
  now_.commands.clear();
  now_.vertices.clear();
  now_.indices.clear();
}

// Transparent or empty fills are recorded too and skipped only in run, so a fill that fades to
// nothing keeps the command count, and the frame can still be drawn in part.
void PaintList::fill(const SDL_FRect& r, ui::Color color) {
  Command c;
  c.kind = Command::Kind::Fill;
  c.target = r;
  c.color = color;
  c.bounds = touched(r);
  now_.commands.push_back(c);
}

void PaintList::copy(SDL_Texture* texture, std::uint64_t content, const SDL_Rect* source,
                     const SDL_FRect& target, ui::Color tint) {
  // Nothing is recorded, so a texture that comes or goes alters the command count and makes
  // changedPart ask for a whole frame.
  if (!texture) return;
  Command c;
  c.kind = Command::Kind::Copy;
  c.texture = texture;
  c.content = content;
  c.hasSource = source != nullptr;
  // Copied by value, because the comparison reads it again a frame later, when the caller's
  // rectangle may be gone.
  if (source) c.source = *source;
  c.target = target;
  c.color = tint;
  c.bounds = touched(target);
  now_.commands.push_back(c);
}

void PaintList::geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  if (indices.empty()) return;
  Command c;
  c.kind = Command::Kind::Geometry;
  // The offsets are taken before the arrays grow. The indices stay relative to this command's own
  // first vertex, so they compare equal even when earlier geometry has shifted the offsets.
  c.firstVertex = static_cast<int>(now_.vertices.size());
  c.vertices = static_cast<int>(vertices.size());
  c.firstIndex = static_cast<int>(now_.indices.size());
  c.indices = static_cast<int>(indices.size());
  float x0 = vertices.front().position.x, x1 = x0;
  float y0 = vertices.front().position.y, y1 = y0;
  for (const SDL_Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  c.bounds = touched({x0, y0, x1 - x0, y1 - y0});
  now_.vertices.insert(now_.vertices.end(), vertices.begin(), vertices.end());
  now_.indices.insert(now_.indices.end(), indices.begin(), indices.end());
  now_.commands.push_back(c);
}

// `a` must come from now_ and `b` from last_, since their offsets are looked up in those frames'
// arrays.
bool PaintList::sameCommand(const Command& a, const Command& b) const {
  if (a.kind != b.kind || !sameColor(a.color, b.color)) return false;
  if (a.kind == Command::Kind::Geometry) {
    // The counts are compared first, so the memcmp and the index comparison stay within both
    // commands' ranges.
    return a.vertices == b.vertices && a.indices == b.indices &&
           std::memcmp(&now_.vertices[static_cast<std::size_t>(a.firstVertex)],
                       &last_.vertices[static_cast<std::size_t>(b.firstVertex)],
                       sizeof(SDL_Vertex) * static_cast<std::size_t>(a.vertices)) == 0 &&
           std::equal(now_.indices.begin() + a.firstIndex,
                      now_.indices.begin() + a.firstIndex + a.indices,
                      last_.indices.begin() + b.firstIndex);
  }
  const bool sameSource = a.hasSource == b.hasSource &&
                          (!a.hasSource || (a.source.x == b.source.x && a.source.y == b.source.y &&
                                            a.source.w == b.source.w && a.source.h == b.source.h));
  return a.texture == b.texture && a.content == b.content && sameSource &&
         a.target.x == b.target.x && a.target.y == b.target.y && a.target.w == b.target.w &&
         a.target.h == b.target.h;
}

// The rectangle covering every command that differs from the last frame's,
// old place and new; false when the frame must be drawn whole.
bool PaintList::changedPart(SDL_Rect& part) const {
  const Letterbox& a = now_.box;
  const Letterbox& b = last_.box;
  // Commands are paired by position, so lists of different length cannot be matched. A new
  // letterbox or background colour touches pixels that no command's bounds cover.
  if (!haveLast_ || a.scale != b.scale || a.offsetX != b.offsetX || a.offsetY != b.offsetY ||
      a.outputWidth != b.outputWidth || a.outputHeight != b.outputHeight ||
      a.canvasHeight != b.canvasHeight || !sameColor(now_.bars, last_.bars) ||
      !sameColor(now_.canvas, last_.canvas) || now_.commands.size() != last_.commands.size()) {
    return false;
  }
  part = {0, 0, 0, 0};
  for (std::size_t i = 0; i < now_.commands.size(); ++i) {
    const Command& c = now_.commands[i];
    const Command& old = last_.commands[i];
    if (sameCommand(c, old)) continue;
    // Both bounds count: something that moved must be wiped from its old place as well as drawn in
    // its new one.
    part = joined(joined(part, c.bounds), old.bounds);
  }
  const SDL_Rect clip = canvasClip();
  // A change wholly outside the canvas would be clipped away anyway, so it leaves an empty part,
  // which draw reports as Nothing.
  if (part.w > 0 && part.h > 0 && !SDL_IntersectRect(&part, &clip, &part)) part = {0, 0, 0, 0};
  const double area = static_cast<double>(part.w) * part.h;
  // On a 1080 x 1920 output the limit is 1036800 pixels: a 1080 x 200 strip (216000) is drawn as a
  // part, a 1080 x 1000 one (1080000) brings the whole frame.
  return area <= kWholeShare * static_cast<double>(a.outputWidth) * a.outputHeight;
}

SDL_Rect PaintList::canvasClip() const {
  const Letterbox& box = now_.box;
  const float x = box.toOutputX(0), y = box.toOutputY(0);
  return {static_cast<int>(x), static_cast<int>(y),
          static_cast<int>(std::lround(static_cast<float>(kCanvasWidth) * box.scale)),
          static_cast<int>(std::lround(static_cast<float>(box.canvasHeight) * box.scale))};
}

PaintList::Outcome PaintList::draw(SDL_Renderer* renderer, bool whole) {
  Outcome out;
  SDL_Rect part{};
  // With `whole` set the comparison is skipped; otherwise a false result leaves the kind at its
  // default, Whole.
  if (!whole && changedPart(part)) {
    out.kind = part.w > 0 && part.h > 0 ? Outcome::Kind::Part : Outcome::Kind::Nothing;
    out.part = part;
  }
  if (out.kind == Outcome::Kind::Whole) drawWhole(renderer);
  if (out.kind == Outcome::Kind::Part) drawPart(renderer, part);
  haveLast_ = true;
  return out;
}

void PaintList::drawWhole(SDL_Renderer* renderer) const {
  const SDL_Rect clip = canvasClip();
  const Letterbox& box = now_.box;
  // The last draw left its own clip set, perhaps only a small part, which would cut off the canvas
  // fill below.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  // Without bars (a 9:16 window) one clear in the canvas colour does both.
  const bool noBars = clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= box.outputWidth &&
                      clip.y + clip.h >= box.outputHeight;
  const ui::Color first = noBars ? now_.canvas : now_.bars;
  SDL_SetRenderDrawColor(renderer, first.r, first.g, first.b, 255);
  SDL_RenderClear(renderer);
  if (!noBars) {
    SDL_SetRenderDrawColor(renderer, now_.canvas.r, now_.canvas.g, now_.canvas.b, 255);
    SDL_RenderFillRect(renderer, &clip);
  }
  SDL_RenderSetClipRect(renderer, &clip);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const Command& c : now_.commands) run(renderer, c);
}

void PaintList::drawPart(SDL_Renderer* renderer, const SDL_Rect& part) const {
  // The clip keeps commands that reach past the part from blending a second time over pixels that
  // were not cleared.
  SDL_RenderSetClipRect(renderer, &part);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, now_.canvas.r, now_.canvas.g, now_.canvas.b, 255);
  SDL_RenderFillRect(renderer, &part);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // Unchanged commands that meet the part run again too, in their recorded order, because the fill
  // above wiped them there.
  for (const Command& c : now_.commands) {
    if (SDL_HasIntersection(&c.bounds, &part)) run(renderer, c);
  }
}

void PaintList::run(SDL_Renderer* renderer, const Command& c) const {
  switch (c.kind) {
    case Command::Kind::Fill:
      if (c.color.a == 0 || c.target.w <= 0 || c.target.h <= 0) return;
      // An opaque colour is copied, not blended: the software renderer's
      // plain fill is many times faster than its blend.
      if (c.color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(renderer, &c.target);
      // Later translucent fills and untextured geometry rely on blending being on, as drawWhole
      // and drawPart set it.
      if (c.color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      return;
    case Command::Kind::Copy: {
      const bool tinted = c.color != ui::rgb(0xffffff);
      if (tinted) {
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
      }
      SDL_RenderCopyF(renderer, c.texture, c.hasSource ? &c.source : nullptr, &c.target);
      // The modulation stays with the texture, and an untinted copy sets none, so without this
      // reset the next one would come out in this tint.
      if (tinted) {
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
      }
      return;
    }
    case Command::Kind::Geometry:
      // Passing the command's first vertex as the array's start is what makes its relative indices
      // point at the right vertices.
      SDL_RenderGeometry(renderer, nullptr, &now_.vertices[static_cast<std::size_t>(c.firstVertex)],
                         c.vertices, &now_.indices[static_cast<std::size_t>(c.firstIndex)],
                         c.indices);
      return;
  }
}

}  // namespace ms::sdl
