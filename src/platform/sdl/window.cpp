#include "platform/sdl/window.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/asset_limits.hpp"
#include "platform/sdl/png_file.hpp"
#include "platform/sdl/sdl_error.hpp"
#include "platform/sdl/sdl_handles.hpp"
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
std::optional<std::string> noDisplay() {
  if (std::getenv("SDL_VIDEODRIVER")) return std::nullopt;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) {
    return std::nullopt;
  }
  const char* display = std::getenv("DISPLAY");
  const std::string where = display && *display
                                ? "nothing answers at DISPLAY=" + settings::printable(display)
                                : std::string("DISPLAY is not set");
  return "there is no display (" + where +
         "); start the game in a desktop session, or choose a video driver with SDL_VIDEODRIVER";
}

}  // namespace

bool Window::open(const Options& options, Warnings& warnings, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = sdlError("cannot open the game window: SDL could not start its video");
    return false;
  }
  sdl_.start();
  if (const auto missing = noDisplay()) {
    error = "cannot open the game window: " + *missing;
    return false;
  }
  if (TTF_Init() != 0) {
    error = std::string("cannot start the text drawing (SDL2_ttf): ") + TTF_GetError();
    return false;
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
  window_.reset(SDL_CreateWindow("Math Sprint", x, y, w, h, flags));
  if (!window_) {
    error = sdlError("cannot open the game window");
    return false;
  }
  SDL_SetWindowMinimumSize(window_.get(), 180, 320);
  if (!createRenderer(options, warnings, error)) return false;
  // Nothing in the game follows the pointer: motion would only wake the loop.
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
  return true;
}

bool Window::createRenderer(const Options& options, Warnings& warnings, std::string& error) {
  if (!options.softwareRenderer) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (renderer_) return true;
    warnings.warn(sdlError("no accelerated renderer, drawing in software"));
  }
  // The software renderer's frames go to the screen as they are (XShm on X11),
  // not through an OpenGL texture: a 1080x1920 present drops from about 7 ms
  // to 2 ms. Read when the window's surface is made, so in time for a fallback
  // too; SDL_FRAMEBUFFER_ACCELERATION in the environment still wins.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) {
    error = sdlError("cannot draw into the game window: no renderer");
    return false;
  }
  return true;
}

void Window::setIcon(const Options& options, Warnings& warnings) {
  const std::filesystem::path path = options.assetsDir / "images" / "icon.png";
  std::string error;
  const SurfaceHandle icon = loadImageWithinLimits(path, error);
  if (!icon) {
    warnings.warn("no window icon: " + error);
    return;
  }
  SDL_SetWindowIcon(window(), icon.get());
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
  if (SDL_GetRendererOutputSize(renderer(), &w, &h) != 0) SDL_GetWindowSize(window(), &w, &h);
}

bool Window::saveScreenshot(const std::string& path, std::string& error) const {
  int w = 0, h = 0;
  outputSize(w, h);
  const SurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot) {
    error = sdlError("cannot make a screenshot");
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) == 0;
  if (!ok) error = sdlError("cannot read the window's pixels");
  if (ok && endsWith(path, ".png")) {
    std::string why;
    ok = savePng(shot.get(), path, why);
    if (!ok) error = "cannot save the screenshot " + path + ": " + why;
  } else if (ok) {
    ok = SDL_SaveBMP(shot.get(), path.c_str()) == 0;
    if (!ok) error = sdlError("cannot save the screenshot " + path);
  }
  return ok;
}

}  // namespace ms::sdl
