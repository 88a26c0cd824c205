#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/sdl/warnings.hpp"
#include "platform/ui/look.hpp"

namespace ms::sdl {

// Glyph runs of the bundled font, rendered at the real output size (crisp on
// HiDPI screens) and kept as textures: a run is rendered again only when its
// text, size, colour or wrapping changes. Runs not drawn for a while are freed.
class TextCache {
 public:
  struct Run {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    long lastUsed = 0;
  };

  // Empty with `error` set when the font cannot be opened.
  static std::unique_ptr<TextCache> open(SDL_Renderer* renderer, const std::filesystem::path& font,
                                         Warnings& warnings, std::string& error);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // Null when the text is empty or cannot be rendered.
  const Run* run(const std::string& text, int pixelSize, ui::Color color, int wrapWidth,
                 ui::Align align);
  // Called once per drawn frame: frees runs unused for a few seconds.
  void endFrame();
  std::size_t size() const { return runs_.size(); }

 private:
  using Key = std::tuple<std::string, int, std::uint32_t, int, int>;
  TextCache(SDL_Renderer* renderer, TTF_Font* font, Warnings& warnings)
      : renderer_(renderer), font_(font), warnings_(warnings) {}
  Run render(const std::string& text, int pixelSize, ui::Color color, int wrapWidth,
             ui::Align align);

  SDL_Renderer* renderer_;
  TTF_Font* font_;
  Warnings& warnings_;
  std::map<Key, Run> runs_;
  long frame_ = 0;
  bool warned_ = false;
};

}  // namespace ms::sdl
