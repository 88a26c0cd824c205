#include "platform/sdl/backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/ads/house_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdl/frame_loop.hpp"
#include "platform/sdl/image_cache.hpp"
#include "platform/sdl/input.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/sdl/painter.hpp"
#include "platform/sdl/scene_drawer.hpp"
#include "platform/sdl/sdl_media.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/sdl/warnings.hpp"
#include "platform/sdl/window.hpp"

namespace ms::sdl {
namespace {

constexpr double kFramePeriod = 1.0 / 60.0;
constexpr float kLongestFrame = 0.1f;  // a stall must not eat a child's countdown

}  // namespace

// Members in the order they are built; they are torn down the other way, so
// textures, font and sound go before the renderer and SDL itself.
struct Backend::Impl {
  Options options;
  Warnings warnings;
  Window window;
  std::unique_ptr<TextCache> text;
  std::unique_ptr<ImageCache> images;
  std::unique_ptr<MixerAudio> audio;
  std::unique_ptr<SdlMedia> media;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<SceneDrawer> drawer;
  std::unique_ptr<InputRouter> input;
  Stats stats;
  std::filesystem::path screenshot;
  bool dirty = true;
  unsigned long drawnRevision = 0, drawnBanner = 0;
  Uint64 clockStart = SDL_GetPerformanceCounter();

  double now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - clockStart) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }
  bool frame(engine::Engine& engine, ads::HouseAds& ads, double sinceLast);
  bool pumpEvents(engine::Engine& engine, const Letterbox& box);
  bool drawIfNeeded(const engine::Engine& engine, const ads::HouseAds& ads);
  void waitForNextFrame(double iterationStart);
  Letterbox letterbox() const {
    int w = 0, h = 0;
    window.outputSize(w, h);
    return Letterbox::fit(w, h);
  }
};

std::unique_ptr<Backend> Backend::create(const Options& options, std::string& error) {
  auto impl = std::make_unique<Impl>();
  Impl& s = *impl;
  s.options = options;
  if (!s.window.open(options, s.warnings, error)) return nullptr;
  s.text = TextCache::open(s.window.renderer(), options.assetsDir / "fonts" / "Andika-Bold.ttf",
                           s.warnings, error);
  if (!s.text) return nullptr;
  s.images =
      std::make_unique<ImageCache>(s.window.renderer(), options.assetsDir / "images", s.warnings);
  s.audio = std::make_unique<MixerAudio>(options.assetsDir, !options.noAudio, s.warnings);
  s.media = std::make_unique<SdlMedia>(s.window.renderer(), options.assetsDir, *s.audio);
  s.painter = std::make_unique<Painter>(s.window.renderer());
  s.drawer = std::make_unique<SceneDrawer>(*s.painter, *s.text, *s.images, *s.media);
  s.input = std::make_unique<InputRouter>(s.window.window(), options.keyBindings);
  s.clockStart = SDL_GetPerformanceCounter();
  return std::unique_ptr<Backend>(new Backend(std::move(impl)));
}

std::optional<std::filesystem::path> Backend::prefPath() {
  char* path = SDL_GetPrefPath("", "math-sprint");
  if (!path) return std::nullopt;
  std::filesystem::path out(path);
  SDL_free(path);
  return out;
}

Backend::Backend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Backend::~Backend() = default;

void Backend::requestScreenshot(std::filesystem::path path) {
  impl_->screenshot = std::move(path);
  impl_->dirty = true;
}

Backend::Stats Backend::stats() const {
  return impl_->stats;
}

namespace {
// Binds the media and the warnings to the engine for one run, and unbinds
// them however the run ends: the engine may outlive the back end.
class Binding {
 public:
  Binding(engine::Engine& engine, SdlMedia& media, Warnings& warnings)
      : engine_(engine), media_(media), warnings_(warnings) {
    warnings_.attach(engine_.log());
    media_.attach(&engine_);
    engine_.setMediaSink(&media_);
  }
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  ~Binding() {
    media_.stopAll();
    media_.attach(nullptr);
    engine_.setMediaSink(nullptr);
    warnings_.detach();
  }

 private:
  engine::Engine& engine_;
  SdlMedia& media_;
  Warnings& warnings_;
};
}  // namespace

int Backend::run(engine::Engine& engine, ads::HouseAds& ads) {
  Impl& s = *impl_;
  // Held by the frames, not by this call: in a browser they outlive it.
  auto binding = std::make_shared<Binding>(engine, *s.media, s.warnings);
  auto last = std::make_shared<double>(s.now() - kFramePeriod);
  auto start = std::make_shared<double>(0.0);
  runFrameLoop(
      [&s, &engine, &ads, binding, last, start]() mutable {
        *start = s.now();
        if (!s.frame(engine, ads, *start - *last)) {
          binding.reset();
          return false;
        }
        *last = *start;
        return true;
      },
      [&s, start] { s.waitForNextFrame(*start); });
  return 0;
}

// One frame: events, the clip, the engine and its drawing. False when the
// game is over.
bool Backend::Impl::frame(engine::Engine& engine, ads::HouseAds& ads, double sinceLast) {
  if (engine.quitting()) return false;
  if (pumpEvents(engine, letterbox())) {
    engine.quit();
    return false;
  }
  const auto delta = static_cast<float>(std::clamp(sinceLast, 0.0, double{kLongestFrame}));
  if (media->advance(now())) dirty = true;
  engine.frame(delta, [&] {
    if (drawIfNeeded(engine, ads)) {
      ++stats.presented;
      engine.trace().frameDrawn();
    }
  });
  ++stats.frames;
  if (options.exitAfterFrames > 0 && stats.frames >= options.exitAfterFrames) {
    engine.quit();
    return false;
  }
  return !engine.quitting();
}

bool Backend::Impl::pumpEvents(engine::Engine& engine, const Letterbox& box) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (input->handle(event, engine, box)) {
      case InputRouter::Result::Quit:
        return true;
      case InputRouter::Result::Redraw:
        dirty = true;
        break;
      case InputRouter::Result::None:
        break;
    }
  }
  return false;
}

bool Backend::Impl::drawIfNeeded(const engine::Engine& engine, const ads::HouseAds& ads) {
  if (!dirty && engine.revision() == drawnRevision && ads.revision() == drawnBanner) return false;
  dirty = false;
  drawnRevision = engine.revision();
  drawnBanner = ads.revision();
  drawer->draw(engine, ads, letterbox());
  if (!screenshot.empty()) {
    std::string error;
    if (!window.saveScreenshot(screenshot.string(), error)) warnings.warn(error);
    screenshot.clear();
  }
  SDL_RenderPresent(window.renderer());
  return true;
}

void Backend::Impl::waitForNextFrame(double iterationStart) {
  // Vsync already paced a drawn frame; an undrawn one sleeps until an event
  // or the next tick, so a still screen leaves the CPU idle.
  const double left = kFramePeriod - (now() - iterationStart);
  if (left > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000.0));
}

}  // namespace ms::sdl
