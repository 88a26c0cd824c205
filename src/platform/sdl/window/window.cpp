#include "platform/sdl/window/window.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/core/asset_limits.hpp"
#include "platform/sdl/core/png_file.hpp"
#include "platform/sdl/core/sdl_error.hpp"
#include "platform/sdl/core/sdl_handles.hpp"
#include "platform/sdl/window/software_framebuffer.hpp"
#include "platform/settings/printable.hpp"

namespace ms::sdl {
namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

// 540 x 960, or the largest 9:16 window that fits the screen's usable part.
void defaultSize(int& w, int& h) {
  w = kDefaultWidth;
  h = kDefaultHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
  const int room = usable.h * 9 / 10;
  if (room < h) {
    h = std::max(room, 320);
    w = h * 9 / 16;
  }
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Without a display SDL falls back to a driver that draws nowhere, and the
// game would run unseen for ever. That is only right when asked for by name.
Result<> displayPresent() {
  if (std::getenv("SDL_VIDEODRIVER")) return {};
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) {
    return {};
  }
  const char* display = std::getenv("DISPLAY");
  const std::string where = display && *display
                                ? "nothing answers at DISPLAY=" + settings::printable(display)
                                : std::string("DISPLAY is not set");
  return fail("there is no display (" + where +
              "); start the game in a desktop session, or choose a video driver with "
              "SDL_VIDEODRIVER");
}

}  // namespace

Result<> Window::open(const Options& options, Warnings& warnings) {
  // Read when the window is made; one already in the environment wins.
  if (!options.appId.empty()) {
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return fail(sdlError("cannot open the game window: SDL could not start its video"));
  }
  sdl_.start();
  if (const Result<> display = displayPresent(); !display) {
    return fail("cannot open the game window: " + display.error());
  }
  if (TTF_Init() != 0) {
    return fail(std::string("cannot start the text drawing (SDL2_ttf): ") + TTF_GetError());
  }
  ttf_.start();

  int w = options.windowWidth, h = options.windowHeight;
  if (w <= 0 || h <= 0) defaultSize(w, h);
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  SDL_Rect screen;
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made the screen's size where it stands: with no window manager to make
    // it fullscreen, the window already covers the screen SDL draws for.
    if (SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) {
      x = screen.x, y = screen.y, w = screen.w, h = screen.h;
    }
  }
  const SDL_Rect place{x, y, w, h};
  if (Result<> made = createWindow(place, flags); !made) return made;
  if (Result<> drawing = createRenderer(options, warnings); !drawing) return drawing;
  // Nothing in the game follows a pointer that holds nothing: motion would
  // only wake the loop (the input turns it on while a press is held).
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
  return {};
}

Result<> Window::createWindow(const SDL_Rect& place, Uint32 flags) {
  window_.reset(SDL_CreateWindow("Math Sprint", place.x, place.y, place.w, place.h, flags));
  if (!window_) return fail(sdlError("cannot open the game window"));
  SDL_SetWindowMinimumSize(window_.get(), 180, 320);
  return {};
}

Result<> Window::createRenderer(const Options& options, Warnings& warnings) {
  // Where there is no GPU to draw with (a page without WebGL), the software
  // renderer at once: SDL's own fallback would make the window again on the
  // way, and the page's touches would no longer reach it.
  if (!options.softwareRenderer && SoftwareOutput::acceleratedDrawing()) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (renderer_) return {};
    warnings.warn(sdlError("no accelerated renderer, drawing in software"));
  }
  // The software renderer's frames go to the screen as they are (XShm on X11),
  // not through an OpenGL texture: a 1080x1920 present drops from about 7 ms
  // to 2 ms. Read when the window's surface is made; SDL_FRAMEBUFFER_ACCELERATION
  // in the environment still wins.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) return fail(sdlError("cannot draw into the game window: no renderer"));
  output_ = SoftwareOutput::make(window_.get(), renderer_.get());
  return {};
}

void Window::setIcon(const Options& options, Warnings& warnings) {
  const std::filesystem::path path = options.assetsDir / "images" / "icon.png";
  const Result<SurfaceHandle> icon = loadImageWithinLimits(path);
  if (!icon) {
    warnings.warn("no window icon: " + icon.error());
    return;
  }
  SDL_SetWindowIcon(window(), icon->get());
}

void Window::hide() {
  if (!window_) return;
  SDL_HideWindow(window());
  SDL_PumpEvents();  // hands the request to the display server now
}

bool Window::keepsPixels() const {
  SDL_RendererInfo info;
  return renderer_ && SDL_GetRendererInfo(renderer(), &info) == 0 &&
         (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Window::present(const SDL_Rect* part) {
  if (output_) {
    output_->present(part);
    return;
  }
  if (!part) {
    SDL_RenderPresent(renderer());
    return;
  }
  // The software renderer's present is the window surface's update: this is
  // the same for one rectangle.
  SDL_RenderFlush(renderer());
  SDL_UpdateWindowSurfaceRects(window(), part, 1);
}

void Window::outputSize(int& w, int& h) const {
  if (output_) {
    output_->size(w, h);
    return;
  }
  if (SDL_GetRendererOutputSize(renderer(), &w, &h) != 0) SDL_GetWindowSize(window(), &w, &h);
}

Result<> Window::saveScreenshot(const std::string& path) const {
  int w = 0, h = 0;
  outputSize(w, h);
  const SurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot) return fail(sdlError("cannot make a screenshot"));
  if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                           shot->pitch) != 0) {
    return fail(sdlError("cannot read the window's pixels"));
  }
  if (endsWith(path, ".png")) {
    if (const Result<> saved = savePng(shot.get(), path); !saved) {
      return fail("cannot save the screenshot " + path + ": " + saved.error());
    }
    return {};
  }
  if (SDL_SaveBMP(shot.get(), path.c_str()) != 0) {
    return fail(sdlError("cannot save the screenshot " + path));
  }
  return {};
}

}  // namespace ms::sdl
