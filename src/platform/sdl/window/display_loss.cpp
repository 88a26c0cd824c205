#include "platform/sdl/window/display_loss.hpp"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <utility>

namespace ms::sdl {
namespace {

std::function<void()> lastWordsOnLoss;
XIOErrorHandler previousHandler = nullptr;
bool lossSeen = false;

int onConnectionLost(Display* display) {
  // Saving may touch the dead connection again: say it and save only once.
  if (!lossSeen) {
    lossSeen = true;
    std::fprintf(stderr,
                 "math-sprint: the connection to the display was lost; saving and stopping\n");
    if (lastWordsOnLoss) lastWordsOnLoss();
  }
  // Xlib's own handler ends the process.
  return previousHandler ? previousHandler(display) : 1;
}

}  // namespace

DisplayLossGuard::DisplayLossGuard(std::function<void()> lastWords) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  lastWordsOnLoss = std::move(lastWords);
  previousHandler = XSetIOErrorHandler(onConnectionLost);
  installed_ = true;
}

DisplayLossGuard::~DisplayLossGuard() {
  if (!installed_) return;
  XSetIOErrorHandler(previousHandler);
  lastWordsOnLoss = nullptr;
}

}  // namespace ms::sdl
