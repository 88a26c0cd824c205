#include "platform/sdl/caches/text_cache.hpp"

#include <algorithm>

namespace ms::sdl {
namespace {

constexpr double kTrimEvery = 0.5;  // seconds between looks for stale runs

std::size_t bytesOf(const TextCache::Run& run) {
  return static_cast<std::size_t>(run.width) * static_cast<std::size_t>(run.height) * 4;
}

std::uint32_t packed(ui::Color c) {
  return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
         static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

int wrappedAlign(ui::Align align) {
  switch (align) {
    case ui::Align::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case ui::Align::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case ui::Align::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

Result<std::unique_ptr<TextCache>> TextCache::open(SDL_Renderer* renderer,
                                                   const std::filesystem::path& font,
                                                   Warnings& warnings) {
  FontHandle opened(TTF_OpenFont(font.string().c_str(), 64));
  if (!opened) {
    return fail("cannot open the game's font " + font.string() + ": " + TTF_GetError());
  }
  TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
  return std::unique_ptr<TextCache>(new TextCache(renderer, std::move(opened), warnings));
}

const TextCache::Run* TextCache::run(const std::string& text, int pixelSize, ui::Color color,
                                     int wrapWidth, ui::Align align) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  Key key{text, pixelSize, packed(color), wrapWidth, static_cast<int>(align)};
  auto it = runs_.find(key);
  if (it == runs_.end()) {
    Run fresh = render(text, pixelSize, color, wrapWidth, align);
    if (!fresh.texture) return nullptr;
    clock_.touch(fresh.used);  // drawn now: the byte cap below must keep it
    fresh.serial = newContentSerial();
    it = runs_.emplace(std::move(key), std::move(fresh)).first;
    bytes_ += bytesOf(it->second);
    keepWithinBytes();
  }
  clock_.touch(it->second.used);
  return &it->second;
}

// A text wraps only between words: a word wider than the face on its own
// would be cut in two, so the whole text gets a size at which it is not.
int TextCache::wholeWordSize(const std::string& text, int pixelSize, int wrapWidth) {
  constexpr int kSmallest = 8;
  for (; pixelSize > kSmallest; --pixelSize) {
    TTF_SetFontSize(font_.get(), pixelSize);
    bool fits = true;
    for (std::size_t from = 0; fits && from < text.size();) {
      const std::size_t to = std::min(text.find_first_of(" \n", from), text.size());
      int w = 0, h = 0;
      const std::string word = text.substr(from, to - from);
      if (!word.empty() && TTF_SizeUTF8(font_.get(), word.c_str(), &w, &h) == 0)
        fits = w <= wrapWidth;
      from = to + 1;
    }
    if (fits) break;
  }
  return pixelSize;
}

TextCache::Run TextCache::render(const std::string& text, int pixelSize, ui::Color color,
                                 int wrapWidth, ui::Align align) {
  TTF_SetFontSize(font_.get(), wholeWordSize(text, pixelSize, wrapWidth));
  TTF_SetFontWrappedAlign(font_.get(), wrappedAlign(align));
  const SDL_Color c{color.r, color.g, color.b, color.a};
  const SurfaceHandle surface(
      TTF_RenderUTF8_Blended_Wrapped(font_.get(), text.c_str(), c, static_cast<Uint32>(wrapWidth)));
  Run out;
  if (surface) {
    out.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    out.width = surface->w;
    out.height = surface->h;
  }
  if (!out.texture && !warned_) {
    // One line is enough: the same fault would repeat every frame.
    warned_ = true;
    warnings_.warn("cannot render the text \"" + text + "\": " + TTF_GetError());
  }
  return out;
}

void TextCache::erase(std::map<Key, Run>::iterator it) {
  bytes_ -= bytesOf(it->second);
  runs_.erase(it);
}

// Over the budget, the runs drawn longest ago go first; the last frame's
// stay, or a big screen would render its own text over and over.
void TextCache::keepWithinBytes() {
  while (bytes_ > kMaxBytes) {
    auto oldest = runs_.end();
    for (auto it = runs_.begin(); it != runs_.end(); ++it) {
      if (clock_.inLastFrame(it->second.used)) continue;
      if (oldest == runs_.end() || it->second.used.at < oldest->second.used.at) oldest = it;
    }
    if (oldest == runs_.end()) return;
    erase(oldest);
  }
}

int TextCache::trim(double now) {
  if (now - trimmedAt_ < kTrimEvery) return 0;
  trimmedAt_ = now;
  int freed = 0;
  for (auto it = runs_.begin(); it != runs_.end();) {
    const auto next = std::next(it);
    if (clock_.stale(it->second.used, now)) {
      erase(it);
      ++freed;
    }
    it = next;
  }
  return freed;
}

}  // namespace ms::sdl
