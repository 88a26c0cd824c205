// A stopwatch preloaded into the game (or the floor) for the frame-time
// figure: LD_PRELOAD=libms-frame-clock.so MS_FRAME_CLOCK_LOG=FILE.
//
// A frame's work runs from the first event poll of a loop turn to the return
// of its present (SDL_RenderPresent, or SDL_UpdateWindowSurfaceRects for a
// frame redrawn in part); the wait for the next tick is not work. At exit every
// presented frame is written to FILE as "start_ns end_ns" (CLOCK_MONOTONIC),
// so the probe can keep the frames of the stretch it cares about.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::uint64_t nowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::uint64_t>(t.tv_sec) * 1000000000u + static_cast<std::uint64_t>(t.tv_nsec);
}

template <class Fn>
Fn real(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

struct Frame {
  std::uint64_t start, end;
};

class FrameClock {
 public:
  FrameClock() { frames_.reserve(1 << 16); }
  ~FrameClock() {
    const char* path = std::getenv("MS_FRAME_CLOCK_LOG");
    if (!path) return;
    if (std::FILE* out = std::fopen(path, "w")) {
      for (const Frame& f : frames_) {
        std::fprintf(out, "%llu %llu\n", static_cast<unsigned long long>(f.start),
                     static_cast<unsigned long long>(f.end));
      }
      std::fclose(out);
    }
  }
  void turnStarts() {
    if (armed_) start_ = nowNs();
    armed_ = false;
  }
  void turnWaits() { armed_ = true; }
  void presented() {
    frames_.push_back({start_, nowNs()});
    armed_ = true;
  }

 private:
  std::vector<Frame> frames_;
  std::uint64_t start_ = 0;
  bool armed_ = true;
};

FrameClock clock_;

}  // namespace

extern "C" {

int SDL_PollEvent(SDL_Event* event) {
  static const auto next = real<int (*)(SDL_Event*)>("SDL_PollEvent");
  clock_.turnStarts();
  return next(event);
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  static const auto next = real<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
  const int result = next(event, timeout);
  clock_.turnWaits();
  return result;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto next = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  next(renderer);
  clock_.presented();
}

// The game shows a frame that changed in part through the window surface.
int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto next =
      real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = next(window, rects, count);
  clock_.presented();
  return result;
}

}  // extern "C"
