#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/result.hpp"
#include "platform/sdl/window/options.hpp"

namespace ms::engine {
class Engine;
}
namespace ms::ads {
class HouseAds;
}

namespace ms::sdl {

// The real game's platform: a window with the portrait canvas, drawing,
// mouse, touch and keys, sound and the intro clip. Runs the engine's frames
// until the engine quits.
class Backend {
 public:
  struct Stats {
    long frames = 0;     // engine frames run
    long presented = 0;  // of those, drawn and shown (unchanged screens are not)
  };

  // Fails, saying why, when there is no window or no font.
  [[nodiscard]] static Result<std::unique_ptr<Backend>> create(const Options& options);

  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  ~Backend();

  // The frame loop. Closing the window, SIGTERM, SIGINT and SIGHUP quit
  // through the engine (which saves the store); a lost X display calls
  // Options::saveNow before Xlib ends the process. Returns the exit status.
  int run(engine::Engine& engine, ads::HouseAds& ads);
  // Saves the next drawn frame as a picture (.png, else .bmp).
  void requestScreenshot(std::filesystem::path path);
  Stats stats() const;

 private:
  struct Impl;
  explicit Backend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace ms::sdl
