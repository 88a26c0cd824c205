#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ads/house_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdl/backend.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms::sdl::e2e {

inline const std::filesystem::path kAssets = MS_ASSETS_DIR;

// Runs actions at given frames of a scene (frames counted from its start).
class Script final : public engine::Component {
 public:
  using Step = std::pair<long, std::function<void(engine::Engine&)>>;
  explicit Script(std::vector<Step> steps) : steps_(std::move(steps)) {}

 private:
  void onFrame() override;
  std::vector<Step> steps_;
  long frame_ = 0;
};

// The real back end and an engine on one scene, with in-memory services and
// the log collected for checks.
struct WindowRun {
  settings::MemoryStore store;
  engine::SeededRandom random{7};
  ads::HouseAds ads;
  engine::MemoryLog log;
  std::unique_ptr<Backend> backend;
  std::unique_ptr<engine::Engine> engine;
  std::string error;

  bool open(const Options& options, std::function<void(engine::Engine&)> build);
  int run() { return backend->run(*engine, ads); }
  std::size_t logLinesWith(std::string_view part) const;
};

Options testOptions(int windowW = 800, int windowH = 960);
void addScript(engine::Engine& e, std::vector<Script::Step> steps);

// xdotool on our window, in window coordinates. Fails the test if it fails.
void xdo(const std::string& args);
void clickAt(int windowX, int windowY);

// A screenshot read back, for checks of what a child would see.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};
std::optional<Picture> readBmp(const std::filesystem::path& path);

}  // namespace ms::sdl::e2e
