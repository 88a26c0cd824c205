/*
 * Gives end-to-end tests a real window to drive and a way to check what it shows. WindowRun::open
 * makes the back end and then an engine on a single scene, and has to succeed before run, which
 * dereferences both. Scripted steps act on the engine from inside the scene, while xdo and clickAt
 * send input from outside through xdotool. Screenshots come back through readBmp as plain pixels.
 */
#include "window_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ms::sdl::e2e {

// Counts before matching, so the first frame is 1 and a step given frame 0 never runs. Steps with
// the same frame run in list order.
void Script::onFrame() {
  ++frame_;
  for (auto& [frame, action] : steps_) {
    if (frame == frame_) action(engine());
  }
}

bool WindowRun::open(const Options& options, std::function<void(engine::Engine&)> build) {
  Result<std::unique_ptr<Backend>> created = Backend::create(options);
  error = created.error();
  if (!created) return false;
  backend = std::move(created).value();
  engine::SceneRegistry scenes;
  scenes.add("Test", std::move(build));
  engine =
      std::make_unique<engine::Engine>(std::move(scenes), engine::Services{store, random, ads});
  // The sink goes in after construction, so the collected log starts with what the engine logs
  // from here on.
  engine->log().setSink(log.sink());
  return true;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
std::size_t WindowRun::logLinesWith(std::string_view part) const {
  return static_cast<std::size_t>(std::count_if(
      log.lines().begin(), log.lines().end(),
      [&](const engine::LogLine& l) { return l.text.find(part) != std::string::npos; }));
}

Options testOptions(int windowW, int windowH) {
  Options o;
  o.windowWidth = windowW;
  o.windowHeight = windowH;
  o.assetsDir = kAssets;
  o.exitAfterFrames = 900;  // a safety net: no test may hang
  return o;
}

void addScript(engine::Engine& e, std::vector<Script::Step> steps) {
  e.createObject("Script").addComponent<Script>(std::move(steps));
}

// The pattern is anchored at both ends, so a window with a longer title does not match. A failed
// command marks the test as failed but lets it carry on.
void xdo(const std::string& args) {
  const std::string command = "xdotool search --sync --onlyvisible --name '^Math Sprint$' " + args;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// In xdotool, %1 is the first window the search found, which makes the coordinates relative to it.
void clickAt(int windowX, int windowY) {
  xdo("mousemove --sync --window %1 " + std::to_string(windowX) + " " + std::to_string(windowY) +
      " click 1");
}

namespace {
// Goes from the last byte down, so the bytes 36 04 give 0x0436. The caller makes sure that they
// lie inside the buffer.
std::uint32_t little(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}
}  // namespace

std::optional<Picture> readBmp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b(std::istreambuf_iterator<char>(in), {});
  // 54 bytes cover the 14-byte file header and the 40-byte info header, so the fixed offsets read
  // below exist.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  const std::size_t data = little(b, 10, 4);
  Picture p;
  p.width = static_cast<int>(little(b, 18, 4));
  const auto rawHeight = static_cast<std::int32_t>(little(b, 22, 4));
  // A positive BMP height means the bottom row is stored first, a negative one the top row.
  const bool bottomUp = rawHeight > 0;
  p.height = bottomUp ? rawHeight : -rawHeight;
  const int bytesPerPixel = static_cast<int>(little(b, 28, 2)) / 8;
  if (bytesPerPixel != 3 && bytesPerPixel != 4) return std::nullopt;
  // BMP rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes take 15, so the stride is
  // 16.
  const std::size_t stride = (static_cast<std::size_t>(p.width * bytesPerPixel) + 3) / 4 * 4;
  if (b.size() < data + stride * static_cast<std::size_t>(p.height)) return std::nullopt;
  p.pixels.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
  for (int y = 0; y < p.height; ++y) {
    const std::size_t row =
        data + stride * static_cast<std::size_t>(bottomUp ? p.height - 1 - y : y);
    for (int x = 0; x < p.width; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x * bytesPerPixel);
      // Pixels are stored blue, green, red; a fourth byte, if there is one, is ignored.
      p.pixels[static_cast<std::size_t>(y * p.width + x)] =
          static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 1]) << 8 |
          b[at];
    }
  }
  return p;
}

}  // namespace ms::sdl::e2e
