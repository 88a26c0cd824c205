#include "platform/sdl/backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/engine/ads/house_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdl/audio/mixer_audio.hpp"
#include "platform/sdl/caches/image_cache.hpp"
#include "platform/sdl/caches/text_cache.hpp"
#include "platform/sdl/core/heap.hpp"
#include "platform/sdl/core/warnings.hpp"
#include "platform/sdl/scene_drawer.hpp"
#include "platform/sdl/sdl_media.hpp"
#include "platform/sdl/window/display_loss.hpp"
#include "platform/sdl/window/frame_loop.hpp"
#include "platform/sdl/window/input.hpp"
#include "platform/sdl/window/page_watch.hpp"
#include "platform/sdl/window/painter.hpp"
#include "platform/sdl/window/press_times.hpp"
#include "platform/sdl/window/screen_mirror.hpp"
#include "platform/sdl/window/window.hpp"
#include "platform/signals/stop_signals.hpp"

namespace ms::sdl {
namespace {

constexpr double kFramePeriod = 1.0 / 60.0;
constexpr float kLongestFrame = 0.1f;  // a stall must not eat a child's countdown
// A screen that has not changed for this long is still: the loop then sleeps
// up to kLongestFrame between turns (an event still wakes it at once), so an
// idle menu wakes ten times a second instead of sixty.
constexpr double kStillAfter = 0.5;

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

// One run of the frame loop: what it binds to the engine, and its clock.
struct Running {
  Running(engine::Engine& engine, SdlMedia& media, Warnings& warnings, const Options& options)
      : binding(engine, media, warnings),
        page(engine),
        mirror(engine, options.language, options.turnUpright) {}
  Binding binding;
  PageWatch page;
  ScreenMirror mirror;
  double last = 0;   // when the last frame began; negative after a pause
  double start = 0;  // when this frame began
  bool away = false;
};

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
  std::unique_ptr<PressTimes> pressTimes;
  Stats stats;
  std::filesystem::path screenshot;
  bool dirty = true;
  unsigned long drawnRevision = 0, drawnBanner = 0;
  double drawnAt = 0;
  bool iconSet = false;
  Uint64 clockStart = SDL_GetPerformanceCounter();
  double awaySeconds = 0;  // real time spent paused: clips do not play on through it
  double awaySince = 0;
  bool windowAway = false;           // minimised or hidden, as last seen
  bool clipsStill = false;           // the engine was paused, as last seen
  std::unique_ptr<Running> running;  // during run(); held here, as a browser's frames outlive it

  double now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - clockStart) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }
  bool frame(engine::Engine& engine, const ads::HouseAds& ads);
  void wait(engine::Engine& engine);
  void endRun();
  bool pumpEvents(engine::Engine& engine, const Letterbox& box);
  bool drawIfNeeded(const engine::Engine& engine, const ads::HouseAds& ads);
  void waitForNextFrame(double iterationStart, engine::Engine& engine);
  void leave();
  bool followWindow(engine::Engine& engine, double now);
  Letterbox letterbox() const {
    int w = 0, h = 0;
    window.outputSize(w, h);
    return Letterbox::fit(w, h, engine::kTallestCanvas);
  }
};

Result<std::unique_ptr<Backend>> Backend::create(const Options& options) {
  auto impl = std::make_unique<Impl>();
  Impl& s = *impl;
  s.options = options;
  // Ours instead of SDL's: they also cover SIGHUP.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  signals::catchStopSignals();
  if (Result<> opened = s.window.open(options, s.warnings); !opened) return fail(opened.error());
  Result<std::unique_ptr<TextCache>> text = TextCache::open(
      s.window.renderer(), options.assetsDir / "fonts" / "SprintSans-Bold.ttf", s.warnings);
  if (!text) return fail(text.error());
  s.text = std::move(text).value();
  s.images =
      std::make_unique<ImageCache>(s.window.renderer(), options.assetsDir / "images", s.warnings);
  s.audio = std::make_unique<MixerAudio>(options.assetsDir, !options.noAudio, s.warnings);
  s.media = std::make_unique<SdlMedia>(s.window.renderer(), options.assetsDir, *s.audio);
  s.painter = std::make_unique<Painter>(s.window.renderer());
  s.drawer = std::make_unique<SceneDrawer>(*s.painter, *s.text, *s.images, *s.media);
  s.drawer->setBannerImage(options.bannerImage);
  s.drawer->setHomeScene(options.homeScene);
  s.input = std::make_unique<InputRouter>(s.window.window(), options.keyBindings);
  s.pressTimes = std::make_unique<PressTimes>();
  s.clockStart = SDL_GetPerformanceCounter();
  return std::unique_ptr<Backend>(new Backend(std::move(impl)));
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

int Backend::run(engine::Engine& engine, ads::HouseAds& ads) {
  Impl* s = impl_.get();
  engine::Engine* game = &engine;
  const ads::HouseAds* banner = &ads;
  s->running = std::make_unique<Running>(engine, *s->media, s->warnings, s->options);
  engine.setLongestGameStep(kLongestFrame);
  engine.setPressRules(engine::PressRules::forPlayers());
  engine.setEventClock(&PressTimes::now);
  s->running->last = s->now() - kFramePeriod;
  // Ends the run however the loop is left on the desktop (a browser leaves
  // this call at once and ends it from the last frame).
  struct EndRun {
    Impl* s;
    ~EndRun() { s->endRun(); }
  } const end{s};
  // The X server going away (the session ends): save, quit, save what quitting wrote.
  const DisplayLossGuard lastWords([s, game] {
    if (s->options.saveNow) s->options.saveNow();
    game->quit();
    if (s->options.saveNow) s->options.saveNow();
  });
  runFrameLoop([s, game, banner] { return s->frame(*game, *banner); },
               [s, game] { s->wait(*game); });
  return 0;
}

// One turn of the loop; false once the game is over.
bool Backend::Impl::frame(engine::Engine& engine, const ads::HouseAds& ads) {
  Running& r = *running;
  r.start = now();
  const Letterbox box = letterbox();
  engine.setCanvasHeight(box.canvasHeight);  // taps come on the canvas as it is drawn
  if (engine.quitting() || signals::stopSignal() != 0 || pumpEvents(engine, box)) {
    engine.quit();
    endRun();
    return false;
  }
  r.away = followWindow(engine, r.start);
  if (r.page.takeTimeAway()) r.last = -1.0;  // the page was hidden between two frames
  r.page.followScene();
  if (r.away) {
    r.last = -1.0;  // put away: no frame, no clip, no drawing
    return true;
  }
  if (r.last < 0) r.last = r.start - kFramePeriod;  // back from a pause: an ordinary frame
  const auto delta = static_cast<float>(std::max(r.start - r.last, 0.0));
  r.last = r.start;
  if (media->advance(now() - awaySeconds)) dirty = true;
  engine.frame(delta, [&] {
    if (drawIfNeeded(engine, ads)) {
      ++stats.presented;
      engine.trace().frameDrawn();
    }
  });
  ++stats.frames;
  if (stats.presented == 1 && !iconSet) {
    // The first frame is on screen: now the icon, and the sound (unless a
    // sound came first and opened it).
    window.setIcon(options, warnings);
    audio->open();
    iconSet = true;
  }
  // A screen's textures freed: the heap they leave goes back to the system.
  if (drawer->trim(now())) returnFreedHeap();
  if (options.exitAfterFrames > 0 && stats.frames >= options.exitAfterFrames) engine.quit();
  if (!engine.quitting()) return true;
  endRun();
  return false;
}

void Backend::Impl::wait(engine::Engine& engine) {
  // Put away, it sleeps until the window changes.
  if (running->away) {
    SDL_WaitEventTimeout(nullptr, 250);
  } else {
    waitForNextFrame(running->start, engine);
  }
}

void Backend::Impl::endRun() {
  if (!running) return;
  leave();
  running.reset();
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
  // A frame after an event (uncovered, resized, a renderer reset) or for a
  // screenshot is drawn whole; otherwise only what changed is redrawn.
  const bool whole = dirty || !screenshot.empty() || !window.keepsPixels();
  dirty = false;
  drawnRevision = engine.revision();
  drawnBanner = ads.revision();
  const Letterbox box = letterbox();
  window.beginFrame();
  const PaintList::Outcome drawn = drawer->draw(engine, ads, box, now(), whole);
  if (running) running->mirror.follow(engine, box);
  if (!screenshot.empty()) {
    if (const Result<> saved = window.saveScreenshot(screenshot.string()); !saved) {
      warnings.warn(saved.error());
    }
    screenshot.clear();
  }
  if (drawn.kind == PaintList::Outcome::Kind::Whole) window.present(nullptr);
  if (drawn.kind == PaintList::Outcome::Kind::Part) window.present(&drawn.part);
  window.endFrame();
  drawnAt = now();
  return true;
}

// A minimised or hidden window pauses the game; shown again, it goes on where
// it was. Only the window's own changes pause or unpause, so another source of
// the pause (the web page's watch) is never undone here. True while paused.
bool Backend::Impl::followWindow(engine::Engine& engine, double now) {
  const Uint32 flags = SDL_GetWindowFlags(window.window());
  const bool away = (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  if (away != windowAway) {
    windowAway = away;
    engine.setPaused(away);
  }
  // Clips stand still through every pause, whoever made it.
  if (engine.paused() != clipsStill) {
    clipsStill = engine.paused();
    if (clipsStill) {
      awaySince = now;
    } else {
      awaySeconds += now - awaySince;
      dirty = true;
    }
  }
  return engine.paused();
}

void Backend::Impl::waitForNextFrame(double iterationStart, engine::Engine& engine) {
  // Vsync already paced a drawn frame; an undrawn one sleeps until an event
  // or the next tick, so a still screen leaves the CPU idle. A screen still
  // for a while sleeps longer, but never past a sequence's wake time.
  double period = kFramePeriod;
  if (iterationStart - drawnAt > kStillAfter && !media->playing()) {
    period =
        std::clamp(engine.scheduler().secondsToNextWake(), kFramePeriod, double{kLongestFrame});
  }
  const double left = period - (now() - iterationStart);
  if (left > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000.0));
}

void Backend::Impl::leave() {
  // The player sees the game go at once: the window and the sound first,
  // then the slower teardown (closing the mixer alone takes tens of ms).
  window.hide();
  media->stopAll();
}

}  // namespace ms::sdl
