// The floor of the web figures: a bare SDL2 page built like the game (same
// emscripten, libraries and link settings) that opens the same window,
// presents one cleared frame on the page's animation frames and then idles
// there. It prints the trace's frame line after that first present, so the
// bench times it exactly as it times the game's first menu frame.
#include <SDL.h>
#include <emscripten/emscripten.h>

#include <cstdio>

namespace {

struct Floor {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool drawn = false;
};

void frame(void* arg) {
  auto* floor = static_cast<Floor*>(arg);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  if (floor->drawn) return;
  SDL_SetRenderDrawColor(floor->renderer, 0xFF, 0xF6, 0xE5, 0xFF);
  SDL_RenderClear(floor->renderer);
  SDL_RenderPresent(floor->renderer);
  floor->drawn = true;
  std::puts("{\"frame\":1,\"event\":\"frame\"}");
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  static Floor floor;
  floor.window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                  SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  if (!floor.window) return 1;
  floor.renderer = SDL_CreateRenderer(floor.window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!floor.renderer) return 1;
  emscripten_set_main_loop_arg(frame, &floor, 0, 1);
  return 0;
}
