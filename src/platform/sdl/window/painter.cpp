/*
 * Turns rectangles, rounded faces, bars and lines into fills, texture copies and triangle meshes,
 * and hands them to the frame's paint list. The mesh shapes append to two shared buffers,
 * vertices_ and indices_, then end in flush(), which passes both on and empties them, so shapes
 * reach the list in call order. face() and filledPart() ask the face cache for a texture first and
 * fall back to meshes without one. begin() stores the letterbox that toOutput() reads, so it comes
 * before any conversion for that frame.
 */
#include "platform/sdl/window/painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/caches/face_raster.hpp"
#include "platform/sdl/window/fill_cut.hpp"

namespace ms::sdl {
namespace {

SDL_Color sdlColor(ui::Color c) {
  return {c.r, c.g, c.b, c.a};
}

// Keeps the colour and drops only the alpha, so a rim blended towards it fades out without
// shifting towards black.
ui::Color transparent(ui::Color c) {
  return {c.r, c.g, c.b, 0};
}

SDL_FRect grown(const SDL_FRect& r, float d) {
  return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d};
}

// Straight pieces per quarter circle: a radius of 8 gives 2 + 2 = 4, and from 48 up it stays at
// 18.
int segmentsFor(float radius) {
  return std::clamp(static_cast<int>(radius / 3.0f) + 2, 2, 18);
}

}  // namespace

void Painter::begin(const Letterbox& box, ui::Color bars, ui::Color canvas) {
  box_ = box;
  list_.begin(box, bars, canvas);
}

void Painter::fillRect(const SDL_FRect& r, ui::Color color) {
  if (color.a == 0 || r.w <= 0 || r.h <= 0) return;
  list_.fill(r, color);
}

// The position goes through the letterbox's mapping, while the size is only scaled.
SDL_FRect Painter::toOutput(const ui::Rect& r) const {
  return {box_.toOutputX(static_cast<float>(r.x)), box_.toOutputY(static_cast<float>(r.y)),
          static_cast<float>(r.w) * box_.scale, static_cast<float>(r.h) * box_.scale};
}

// Points run clockwise on screen, starting at the top of the top right corner, with segments + 1
// for each corner. Two outlines made with the same `segments` therefore match point for point,
// which strip() relies on.
Painter::Outline Painter::outline(const SDL_FRect& r, float radius, int segments) const {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2.0f);
  const SDL_FPoint centres[4] = {{r.x + r.w - radius, r.y + radius},
                                 {r.x + r.w - radius, r.y + r.h - radius},
                                 {r.x + radius, r.y + r.h - radius},
                                 {r.x + radius, r.y + radius}};
  Outline points;
  points.reserve(4 * static_cast<std::size_t>(segments + 1));
  const float quarter = std::numbers::pi_v<float> / 2.0f;
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -quarter + static_cast<float>(corner) * quarter;
    // Both ends of the quarter are included; the straight sides are simply the gaps between one
    // corner's last point and the next one's first. With radius 0 a corner's points coincide and
    // the corner is square.
    for (int i = 0; i <= segments; ++i) {
      const float a = start + quarter * static_cast<float>(i) / static_cast<float>(segments);
      points.push_back(
          {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return points;
}

// Fills the band between two closed outlines, blending from `ca` to `cb`. Both need the same
// number of points, since they are paired by index: `a` takes the even places after `base`, `b`
// the odd ones.
void Painter::strip(const Outline& a, ui::Color ca, const Outline& b, ui::Color cb) {
  const int base = static_cast<int>(vertices_.size());
  const int n = static_cast<int>(a.size());
  for (int i = 0; i < n; ++i) {
    vertices_.push_back({a[static_cast<std::size_t>(i)], sdlColor(ca), {0, 0}});
    vertices_.push_back({b[static_cast<std::size_t>(i)], sdlColor(cb), {0, 0}});
  }
  for (int i = 0; i < n; ++i) {
    // The last pair joins back to the first: with n = 4, i = 3 gives j = 0.
    const int j = (i + 1) % n;
    const int a0 = base + 2 * i, b0 = a0 + 1, a1 = base + 2 * j, b1 = a1 + 1;
    indices_.insert(indices_.end(), {a0, b0, b1, a0, b1, a1});
  }
}

// Indices count from the start of vertices_, so the two buffers are handed over and emptied
// together.
void Painter::flush() {
  list_.geometry(vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

void Painter::fillRounded(const SDL_FRect& r, float radius, ui::Color color) {
  if (color.a == 0 || r.w <= 0 || r.h <= 0) return;
  const int segments = segmentsFor(radius);
  const Outline edge = outline(r, radius, segments);
  const int centre = static_cast<int>(vertices_.size());
  vertices_.push_back({{r.x + r.w / 2, r.y + r.h / 2}, sdlColor(color), {0, 0}});
  const int n = static_cast<int>(edge.size());
  for (const SDL_FPoint& p : edge) vertices_.push_back({p, sdlColor(color), {0, 0}});
  // A fan of triangles around the centre, which covers the shape because its outline is convex.
  // The modulo closes it at the last point.
  for (int i = 0; i < n; ++i) {
    indices_.insert(indices_.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % n});
  }
  // The rim lies outside the rectangle. Its radius grows by the same kRim, so it is as wide round
  // the corners as along the sides.
  strip(edge, color, outline(grown(r, kRim), radius + kRim, segments), transparent(color));
  flush();
}

void Painter::strokeRounded(const SDL_FRect& r, float radius, float width, ui::Color color) {
  if (color.a == 0 || width <= 0 || r.w <= 0 || r.h <= 0) return;
  // No more than half the shorter side, or the inner outline would turn inside out: a width of 3
  // on a 10 x 4 rectangle becomes 2, leaving an inner outline of 6 x 0.
  width = std::min(width, std::min(r.w, r.h) / 2);
  const int segments = segmentsFor(radius);
  const Outline outer = outline(r, radius, segments);
  // The border lies inside `r`. Shrinking the radius with the rectangle keeps it equally wide at
  // the corners, down to square inner corners once the width passes the radius.
  strip(outer, color, outline(grown(r, -width), std::max(radius - width, 0.0f), segments), color);
  strip(outer, color, outline(grown(r, kRim), radius + kRim, segments), transparent(color));
  flush();
}

void Painter::line(SDL_FPoint a, SDL_FPoint b, float width, ui::Color color) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::hypot(dx, dy);
  // A line without length has no direction to divide by, so nothing is drawn, caps included.
  if (length <= 0 || color.a == 0) return;
  const float ux = dx / length, uy = dy / length;  // along the line
  auto quad = [&](float half) {
    // The direction turned by a quarter: from (0,0) to (10,0) with half = 2 the offset is (0,2),
    // and the corners are (0,2), (10,2), (10,-2) and (0,-2).
    const float nx = -uy * half, ny = ux * half;
    return Outline{
        {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  };
  const Outline body = quad(width / 2);
  const int base = static_cast<int>(vertices_.size());
  for (const SDL_FPoint& p : body) vertices_.push_back({p, sdlColor(color), {0, 0}});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  // The wider quad grows only sideways, so the ends get their soft edge from the caps below.
  strip(body, color, quad(width / 2 + kRim), transparent(color));
  flush();
  for (const SDL_FPoint end : {a, b}) {
    fillRounded({end.x - width / 2, end.y - width / 2, width, width}, width / 2, color);
  }
}

void Painter::face(const FaceShape& shape) {
  const bool bordered = shape.borderWidth > 0 && shape.border.a > 0;
  if (shape.rect.w <= 0 || shape.rect.h <= 0 || (shape.fill.a == 0 && !bordered)) return;
  if (const auto placed = faces_.get(shape)) {
    const SDL_Rect& t = placed->target;
    list_.copy(placed->texture, placed->serial, nullptr,
               {static_cast<float>(t.x), static_cast<float>(t.y), static_cast<float>(t.w),
                static_cast<float>(t.h)});
    return;
  }
  // No texture: the border goes over the fill. A clear fill returns at once inside fillRounded(),
  // which leaves just the border.
  fillRounded(shape.rect, shape.radius, shape.fill);
  if (bordered) strokeRounded(shape.rect, shape.radius, shape.borderWidth, shape.border);
}

namespace {

// A cut along one side of a face's texture: columns (or rows) [src, src+len)
// copied to [dst, dst+len).
struct Span {
  int src, dst, len;
};

// The texture of a bar of length `n` pixels, its rounded ends in [0, capEnd)
// and [capStart, n), shortened by `shift` pixels as two spans that keep both
// ends: the far end moved in (`farMoves`) or the near one. False when the
// ends would overlap; the straight middle is the same in every column.
bool cutBar(int n, int capEnd, int capStart, int shift, bool farMoves, Span (&out)[2]) {
  if (farMoves) {
    // With n = 100, ends of 10 and shift = 30, the joint is 60: columns 0 to 60 stay and the far
    // end moves from 90 to 60, so the bar ends at 70.
    const int joint = capStart - shift;
    if (joint < capEnd) return false;
    out[0] = {0, 0, joint};
    out[1] = {capStart, joint, n - capStart};
    return true;
  }
  // With the same numbers the near end moves to 30 and columns from 40 on stay where they are.
  const int joint = capEnd + shift;
  if (joint > capStart) return false;
  out[0] = {0, shift, capEnd};
  out[1] = {joint, joint, n - joint};
  return true;
}

}  // namespace

// Returns false before anything is copied, so the caller can still draw the bar another way
// without painting it twice.
bool Painter::copyPart(const FaceCache::Placed& placed, const SDL_FRect& whole, float radius,
                       float fill, ui::FillDirection direction, ui::Color tint) {
  const bool across = direction != ui::FillDirection::BottomToTop;
  const float length = across ? whole.w : whole.h;
  const float inset = across ? placed.insetX : placed.insetY;
  const int n = across ? placed.target.w : placed.target.h;
  const float round = std::clamp(radius, 0.0f, std::min(whole.w, whole.h) / 2);
  // Rounded outwards, so no curved column falls into the straight middle: an inset of 1.5 and a
  // radius of 6 give capEnd = 8.
  const int capEnd = static_cast<int>(std::ceil(inset + round));
  const int capStart = static_cast<int>(std::floor(inset + length - round));
  const int shift = static_cast<int>(std::lround(length * (1.0f - fill)));
  Span spans[2];
  if (!cutBar(n, capEnd, capStart, shift, direction == ui::FillDirection::LeftToRight, spans)) {
    return false;
  }
  for (const Span& s : spans) {
    // An end can be empty, as with square corners and no inset.
    if (s.len <= 0) continue;
    SDL_Rect src{0, 0, placed.target.w, placed.target.h};
    SDL_Rect dst = placed.target;
    if (across) {
      src.x = s.src, src.w = s.len, dst.x += s.dst, dst.w = s.len;
    } else {
      src.y = s.src, src.h = s.len, dst.y += s.dst, dst.h = s.len;
    }
    list_.copy(placed.texture, placed.serial, &src,
               {static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                static_cast<float>(dst.h)},
               tint);
  }
  return true;
}

void Painter::filledPart(const SDL_FRect& whole, float radius, float fill,
                         ui::FillDirection direction, ui::Color color) {
  // More than full counts as full, which keeps copyPart()'s shift from going negative.
  fill = std::min(fill, 1.0f);
  if (fill <= 0 || color.a == 0 || whole.w <= 0 || whole.h <= 0) return;
  // One white face per bar size, tinted: the colour warms every frame, and
  // no texture is made for it.
  if (const auto placed = faces_.get({whole, radius, ui::rgb(0xffffff), 0, {}})) {
    if (copyPart(*placed, whole, radius, fill, direction, color)) return;
  }
  // Nearly empty (the two ends would overlap) or no texture: drawn in place.
  if (direction == ui::FillDirection::Clockwise) {
    ring(whole, std::max(radius, 1.0f), fill, color);
    return;
  }
  // outline() caps the radius at half the shorter side, so even a sliver 3 pixels wide gets round
  // ends, of radius 1.5.
  fillRounded(cutFromFillSide(whole, lengthAlong(whole, direction) * fill, direction), radius,
              color);
}

void Painter::texture(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
                      std::uint64_t content) {
  list_.copy(texture, content, source, target);
}

// The tighter side sets the scale: 1600 x 900 into 800 x 800 gives 0.5, so 800 x 450 placed 175
// down. An empty source gives an empty rectangle instead of a division by zero.
SDL_FRect fitInside(const SDL_FRect& into, float w, float h) {
  if (w <= 0 || h <= 0) return {into.x, into.y, 0, 0};
  const float scale = std::min(into.w / w, into.h / h);
  const float fw = w * scale, fh = h * scale;
  return {into.x + (into.w - fw) / 2, into.y + (into.h - fh) / 2, fw, fh};
}

}  // namespace ms::sdl
