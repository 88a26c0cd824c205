// The floor of the whole-program benchmarks: a bare SDL2 program that opens
// the game's window (same size, flags and renderer choice) and presents a
// cleared frame. Whatever the game costs above this is the game's own.
//
//   ms-bench-floor [--window WxH] [--renderer software|default] [--mode once|idle|animate]
//
// once:    present one frame, then exit (start-up time, peak memory)
// idle:    present one frame, then wait for events the way the game's loop
//          waits on an unchanged screen, until SIGTERM (idle CPU)
// animate: clear and present every tick at 60 Hz until SIGTERM (frame time)
//
// After the first present it prints the trace's frame line on stdout, so the
// probe times it exactly as it times the game.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct FloorOptions {
  int width = 540;
  int height = 960;
  bool software = false;
  std::string mode = "once";
};

bool parse(int argc, char** argv, FloorOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--window" && hasValue) {
      if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return false;
    } else if (a == "--renderer" && hasValue) {
      o.software = std::strcmp(argv[++i], "software") == 0;
    } else if (a == "--mode" && hasValue) {
      o.mode = argv[++i];
    } else {
      return false;
    }
  }
  return o.mode == "once" || o.mode == "idle" || o.mode == "animate";
}

// The game's renderer choice: accelerated with vsync, else software.
SDL_Renderer* createRenderer(SDL_Window* window, bool software) {
  if (!software) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return r;
  }
  // As the game does: software frames go straight to the window's surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void presentCleared(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 0xf4, 0xf1, 0xe8, 0xff);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

bool quitRequested() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return true;
  }
  return false;
}

// One 60 Hz tick as the game's loop waits: sleep on events until the tick ends.
void waitForTick(Uint64 tickStart) {
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - tickStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  const double left = 1.0 / 60.0 - elapsed;
  if (left > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000.0));
}

int run(const FloorOptions& o) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "ms-bench-floor: SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Math Sprint floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                       o.height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? createRenderer(window, o.software) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "ms-bench-floor: no window or renderer: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  presentCleared(renderer);
  std::printf("{\"frame\":1,\"event\":\"frame\"}\n");
  std::fflush(stdout);
  while (o.mode != "once") {
    const Uint64 tickStart = SDL_GetPerformanceCounter();
    if (quitRequested()) break;
    if (o.mode == "animate") presentCleared(renderer);
    waitForTick(tickStart);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  FloorOptions options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: ms-bench-floor [--window WxH] [--renderer software|default] "
                 "[--mode once|idle|animate]\n");
    return 2;
  }
  return run(options);
}
