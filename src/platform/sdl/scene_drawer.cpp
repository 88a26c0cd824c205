#include "platform/sdl/scene_drawer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/ads/house_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdl/window/colors.hpp"
#include "platform/sdl/window/fill_cut.hpp"

namespace ms::sdl {
namespace {

constexpr ui::Color kToggleOn = ui::rgb(0x3a9d5d);
constexpr ui::Color kBoxFace = ui::rgb(0xffffff);
constexpr ui::Color kCheckMark = ui::rgb(0x1e6b3a);
constexpr int kChosenBadge = 72;        // canvas pixels across
constexpr float kPressedInset = 0.05f;  // of the short side, on every side
// The keyboard's focus: a bold ring just outside the target, a dark blue
// that stands out on the light page and on every face colour.
constexpr ui::Color kFocusRing = ui::rgb(0x1d3fb8);
constexpr int kFocusGap = 10, kFocusWidth = 10;  // canvas pixels

bool isChosen(const engine::GameObject& o) {
  return o.button() && !o.button()->interactable();
}

ui::Color textColorOf(const engine::GameObject& o) {
  return isChosen(o) ? chosenText(o.look) : o.look.textColor;
}

// Text keeps clear of rounded corners and borders.
float textPadding(const engine::GameObject& o, const Painter& p) {
  return p.toOutput(ui::textPadding(o.look));
}

// An opaque square face over the whole canvas with nothing else on it: its
// colour can be the canvas colour, so the frame is filled once, not twice.
bool coversCanvasPlainly(const engine::GameObject& o) {
  const ui::Rect& r = o.rect;
  const ui::Look& l = o.look;
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= kCanvasWidth && r.y + r.h >= kCanvasHeight &&
         l.background.a == 255 && l.radius == 0 && l.borderWidth == 0 && l.image.empty() &&
         !o.button() && !o.toggle() && !o.text() && !o.image() && !o.video();
}

SDL_FRect pressedIn(const SDL_FRect& r) {
  const float inset = std::min(r.w, r.h) * kPressedInset;
  return {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
}

}  // namespace

PaintList::Outcome SceneDrawer::draw(const engine::Engine& engine, const ads::HouseAds& ads,
                                     const Letterbox& box, double now, bool whole) {
  std::vector<engine::GameObject*> shown = engine.liveObjects();
  std::erase_if(shown, [](const engine::GameObject* o) { return !o->shown(); });
  std::stable_sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) {
    return a->look.z != b->look.z ? a->look.z < b->look.z : a->order() < b->order();
  });
  ui::Color canvas = kCanvasColor;
  auto first = shown.begin();
  if (first != shown.end() && coversCanvasPlainly(**first)) canvas = (*first++)->look.background;
  const bool home = homeScene_ >= 0 && engine.activeSceneIndex() == homeScene_;
  text_.beginFrame(now, home);
  painter_.beginFrame(now, home);
  // Beside the canvas, the scene's own background: no dark bands on a
  // screen of another shape.
  painter_.begin(box, canvas, canvas);
  held_ = engine.held();
  const engine::TallCanvas placed(engine.liveObjects(), box.canvasHeight);
  placed_ = &placed;
  for (auto it = first; it != shown.end(); ++it) drawObject(**it);
  if (const engine::GameObject* focused = engine.focus().current()) drawFocusRing(*focused);
  if (ads.shownBanner()) drawBanner();
  placed_ = nullptr;
  return painter_.finish(whole);
}

void SceneDrawer::drawFocusRing(const engine::GameObject& o) {
  const ui::Rect r = placed_->place(o);
  const int out = kFocusGap + kFocusWidth;
  const SDL_FRect ring =
      painter_.toOutput(ui::Rect{r.x - out, r.y - out, r.w + 2 * out, r.h + 2 * out});
  const float radius = painter_.toOutput(o.look.radius > 0 ? o.look.radius + out : out);
  painter_.face({ring, std::min(radius, std::min(ring.w, ring.h) / 2), ui::Color{},
                 std::max(painter_.toOutput(kFocusWidth), 2.0f), kFocusRing});
}

void SceneDrawer::drawObject(const engine::GameObject& o) {
  SDL_FRect r = painter_.toOutput(placed_->place(o));
  if (r.w <= 0 || r.h <= 0) return;
  // Held under a finger: pressed in, a little smaller and darker, so the
  // child sees the tap landed.
  pressedNow_ = &o == held_ && o.look.background.a != 0;
  if (pressedNow_) r = pressedIn(r);
  drawFace(o, r);
  SDL_FRect content = r;
  if (o.toggle()) content = drawToggleBox(o, r);
  if (o.image() && o.look.image.empty()) {
    drawBar(o, r);
  } else if (!o.look.image.empty()) {
    drawImage(o, content);
  }
  if (o.video()) drawVideo(o, r);
  if (o.text()) drawText(o, content);
  if (isChosen(o)) drawChosenBadge(o, r);
}

// A white disc with a dark check on the chosen button's top corner: "chosen"
// reads by shape, for a child who cannot tell the colours apart too.
void SceneDrawer::drawChosenBadge(const engine::GameObject& o, const SDL_FRect& r) {
  const float d = std::min(painter_.toOutput(kChosenBadge), std::min(r.w, r.h) * 0.6f);
  const SDL_FRect disc{r.x + r.w - d * 0.82f, r.y - d * 0.18f, d, d};
  const ui::Color ink = chosenText(o.look);
  painter_.face({disc, d / 2, kBoxFace, std::max(d * 0.08f, 1.0f), ink});
  const float w = std::max(d * 0.13f, 2.0f);
  const SDL_FPoint a{disc.x + d * 0.26f, disc.y + d * 0.52f};
  const SDL_FPoint b{disc.x + d * 0.43f, disc.y + d * 0.69f};
  const SDL_FPoint c{disc.x + d * 0.75f, disc.y + d * 0.33f};
  painter_.line(a, b, w, ink);
  painter_.line(b, c, w, ink);
}

ui::Color SceneDrawer::faceColor(const engine::GameObject& o) const {
  ui::Color face = o.look.background;
  if (isChosen(o)) {
    face = chosenFace(o.look);
  } else if (o.toggle() && o.toggle()->isOn()) {
    face = o.look.fillColor.a ? o.look.fillColor : kToggleOn;
  }
  return pressedNow_ ? pressedFace(face, textColorOf(o)) : face;
}

void SceneDrawer::drawFace(const engine::GameObject& o, const SDL_FRect& r) {
  if (o.look.radius <= 0 && o.look.borderWidth <= 0) {
    painter_.fillRect(r, faceColor(o));
    return;
  }
  // A chosen button keeps its own colour; a bold ring in the text's colour
  // (and the check badge) tells the child it is the one picked.
  const bool chosen = isChosen(o);
  const int width = chosen ? o.look.borderWidth * 5 / 2 : o.look.borderWidth;
  painter_.face({r, painter_.toOutput(o.look.radius), faceColor(o),
                 o.look.borderWidth > 0 ? std::max(painter_.toOutput(width), 1.0f) : 0.0f,
                 chosen ? chosenText(o.look) : o.look.border});
}

void SceneDrawer::drawImage(const engine::GameObject& o, const SDL_FRect& r) {
  const ImageCache::Image* image = images_.get(o.look.image);
  if (!image) return;
  const SDL_FRect fitted =
      fitInside(r, static_cast<float>(image->width), static_cast<float>(image->height));
  const float fill = o.image() ? o.image()->fill() : 1.0f;
  if (fill >= 1.0f) {
    painter_.texture(image->texture.get(), nullptr, fitted);
    return;
  }
  // A partly filled image shows only its filled part, from the fill's side
  // (pictures are not cut into rings: the whole one shows).
  const ui::FillDirection direction = o.look.fillDirection;
  const SDL_Rect whole{0, 0, image->width, image->height};
  const SDL_Rect src = cutFromFillSide(
      whole,
      static_cast<int>(std::lround(static_cast<float>(lengthAlong(whole, direction)) * fill)),
      direction);
  const SDL_FRect dst = cutFromFillSide(fitted, lengthAlong(fitted, direction) * fill, direction);
  if (src.w > 0 && src.h > 0) painter_.texture(image->texture.get(), &src, dst);
}

void SceneDrawer::drawBar(const engine::GameObject& o, const SDL_FRect& r) {
  const float inset = o.look.borderWidth > 0 ? painter_.toOutput(o.look.borderWidth) : 0.0f;
  const SDL_FRect track{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
  const float radius = std::max(painter_.toOutput(o.look.radius) - inset, 0.0f);
  const float fill = o.image()->fill();
  if (o.look.fillDirection == ui::FillDirection::Clockwise) {
    // A ring `borderWidth` thick: its whole track, then the filled share.
    const float width = std::max(painter_.toOutput(o.look.borderWidth), 1.0f);
    painter_.ring(r, width, 1.0f, o.look.border);
    painter_.ring(r, width, fill, o.look.fillColor);
    return;
  }
  painter_.filledPart(track, radius, fill, o.look.fillDirection, barColor(o.look, fill));
}

SDL_FRect SceneDrawer::drawToggleBox(const engine::GameObject& o, const SDL_FRect& r) {
  // A white box at the left with a check mark when on: "on" reads by shape,
  // not by the face colour alone.
  const ui::ToggleBox place = ui::toggleBox(r.w, r.h, painter_.toOutput(16));
  const float side = place.side;
  const SDL_FRect box{r.x + place.inset - side, r.y + (r.h - side) / 2, side, side};
  painter_.face({box, side * 0.18f, kBoxFace, std::max(side * 0.07f, 1.0f), o.look.textColor});
  if (o.toggle()->isOn()) {
    const float w = std::max(side * 0.13f, 2.0f);
    const SDL_FPoint a{box.x + side * 0.22f, box.y + side * 0.52f};
    const SDL_FPoint b{box.x + side * 0.42f, box.y + side * 0.72f};
    const SDL_FPoint c{box.x + side * 0.78f, box.y + side * 0.28f};
    painter_.line(a, b, w, kCheckMark);
    painter_.line(b, c, w, kCheckMark);
  }
  return {r.x + place.inset, r.y, r.w - place.inset, r.h};
}

void SceneDrawer::drawVideo(const engine::GameObject& o, const SDL_FRect& r) {
  if (const ClipPlayer* playback = media_.playback(o.id())) playback->show(painter_, r);
}

void SceneDrawer::drawText(const engine::GameObject& o, const SDL_FRect& r) {
  // Spaces at the ends draw no ink: a centred "7 + 5 = " stands in the
  // middle by its letters (the text itself keeps its space).
  const std::string& full = o.text()->value();
  const auto first = full.find_first_not_of(' ');
  if (first == std::string::npos) return;
  const auto last = full.find_last_not_of(' ');
  std::string trimmed;
  if (o.look.align != ui::Align::Left && (first != 0 || last + 1 != full.size())) {
    trimmed = full.substr(first, last - first + 1);
  }
  const std::string& value = trimmed.empty() ? full : trimmed;
  const float pad = textPadding(o, painter_);
  const float width = r.w - 2 * pad;
  const int pixelSize = static_cast<int>(std::lround(painter_.toOutput(o.look.fontSize)));
  const TextCache::Run* run = text_.run(value, pixelSize, textColorOf(o),
                                        static_cast<int>(std::max(width, 1.0f)), o.look.align);
  if (!run) return;
  const float w = static_cast<float>(run->width), h = static_cast<float>(run->height);
  float x = r.x + pad;
  if (o.look.align == ui::Align::Center) x = r.x + (r.w - w) / 2;
  if (o.look.align == ui::Align::Right) x = r.x + r.w - pad - w;
  // Whole pixels and the run's own size: no resampling, so text stays sharp.
  const SDL_FRect dst{std::round(x), std::round(r.y + (r.h - h) / 2), w, h};
  painter_.texture(run->texture.get(), nullptr, dst, run->serial);
}

void SceneDrawer::drawBanner() {
  const ImageCache::Image* banner = images_.get(bannerImage_);
  if (!banner) banner = images_.get("banner.png");
  if (!banner) return;
  const SDL_FRect strip = painter_.toOutput(placed_->place(ui::kBannerStrip));
  painter_.texture(
      banner->texture.get(), nullptr,
      fitInside(strip, static_cast<float>(banner->width), static_cast<float>(banner->height)));
}

}  // namespace ms::sdl
