#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/base/result.hpp"
#include "platform/engine/ui/look.hpp"
#include "platform/sdl/caches/cache_clock.hpp"
#include "platform/sdl/core/sdl_handles.hpp"
#include "platform/sdl/core/warnings.hpp"

namespace ms::sdl {

// Glyph runs of the bundled font, rendered at the real output size (crisp on
// HiDPI screens) and kept as textures: a run is rendered again only when its
// text, size, colour or wrapping changes; a text wraps between words only,
// smaller where one word alone would not fit its face. Runs not drawn for a few seconds of
// wall time are freed (a still screen draws no frames, yet its old runs go),
// but for those of the home screen's last frame, which wait for the player to
// come back; and the textures never hold more than a fixed number of bytes
// beyond what the last frame drew.
class TextCache {
 public:
  struct Run {
    TextureHandle texture;
    int width = 0, height = 0;
    std::uint64_t serial = 0;  // newContentSerial() of the texture
    CacheClock::Stamp used;
  };
  static constexpr std::size_t kMaxBytes = 16u << 20;

  // Fails, saying why, when the font cannot be opened.
  [[nodiscard]] static Result<std::unique_ptr<TextCache>> open(SDL_Renderer* renderer,
                                                               const std::filesystem::path& font,
                                                               Warnings& warnings);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null when the text is empty or cannot be rendered.
  const Run* run(const std::string& text, int pixelSize, ui::Color color, int wrapWidth,
                 ui::Align align);
  // A drawn frame starts at `now` (seconds); `home`: it shows the home
  // screen, whose runs then outlast other screens (see CacheClock).
  void beginFrame(double now, bool home = false) { clock_.beginFrame(now, home); }
  // Frees runs that have gone stale by `now`; cheap enough for every turn
  // of the loop, drawn or not. How many it freed.
  int trim(double now);
  std::size_t size() const { return runs_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  using Key = std::tuple<std::string, int, std::uint32_t, int, int>;
  TextCache(SDL_Renderer* renderer, FontHandle font, Warnings& warnings)
      : renderer_(renderer), font_(std::move(font)), warnings_(warnings) {}
  Run render(const std::string& text, int pixelSize, ui::Color color, int wrapWidth,
             ui::Align align);
  int wholeWordSize(const std::string& text, int pixelSize, int wrapWidth);
  void erase(std::map<Key, Run>::iterator it);
  void keepWithinBytes();

  SDL_Renderer* renderer_;
  FontHandle font_;
  Warnings& warnings_;
  std::map<Key, Run> runs_;
  CacheClock clock_;
  std::size_t bytes_ = 0;
  double trimmedAt_ = 0;
  bool warned_ = false;
};

}  // namespace ms::sdl
