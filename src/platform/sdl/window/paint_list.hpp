#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/engine/ui/look.hpp"
#include "platform/sdl/window/letterbox.hpp"

namespace ms::sdl {

// One frame's drawing as a list of commands, kept until the next frame so
// the two can be compared: when only a few commands differ (the countdown bar
// and its seconds), only the rectangle they cover is cleared, drawn again
// and shown, and the rest of the window keeps its pixels. Any other change
// (objects shown or hidden, the letterbox, the canvas colour) draws the whole
// frame. Comparing what is drawn, not the objects, means no change of look
// can be missed.
class PaintList {
 public:
  struct Outcome {
    enum class Kind { Whole, Part, Nothing };
    Kind kind = Kind::Whole;
    SDL_Rect part{};  // output pixels redrawn, for Part
  };

  // Starts a frame: the bars around the canvas and the canvas's colour.
  void begin(const Letterbox& box, ui::Color bars, ui::Color canvas);
  void fill(const SDL_FRect& r, ui::Color color);
  // `content` names what the texture shows (0: the texture alone says it),
  // so a texture drawn anew at the same address is not taken for the old.
  void copy(SDL_Texture* texture, std::uint64_t content, const SDL_Rect* source,
            const SDL_FRect& target, ui::Color tint = ui::rgb(0xffffff));
  void geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  // Draws the frame: whole when `whole` or when too much changed, else only
  // the part that differs from the last frame drawn (nothing when none does).
  Outcome draw(SDL_Renderer* renderer, bool whole);

 private:
  struct Command {
    enum class Kind : std::uint8_t { Fill, Copy, Geometry };
    Kind kind = Kind::Fill;
    SDL_Texture* texture = nullptr;
    std::uint64_t content = 0;
    bool hasSource = false;
    SDL_Rect source{};
    SDL_FRect target{};
    ui::Color color;
    int firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
    SDL_Rect bounds{};  // output pixels it may touch
  };
  struct Frame {
    Letterbox box;
    ui::Color bars, canvas;
    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  bool sameCommand(const Command& a, const Command& b) const;
  bool changedPart(SDL_Rect& part) const;
  SDL_Rect canvasClip() const;
  void run(SDL_Renderer* renderer, const Command& c) const;
  void drawWhole(SDL_Renderer* renderer) const;
  void drawPart(SDL_Renderer* renderer, const SDL_Rect& part) const;

  Frame now_, last_;
  bool haveLast_ = false;
};

}  // namespace ms::sdl
