#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/game_process.hpp"
#include "e2e/picture.hpp"
#include "e2e/trace_reader.hpp"
#include "e2e/x_window.hpp"

namespace ms::e2e {

namespace fs = std::filesystem;

inline const fs::path kGameBinary = MS_GAME_BINARY;
inline const fs::path kSourceAssets = MS_ASSETS_DIR;

// Waits are long enough for a loaded two-core CI machine; a passing wait
// returns as soon as the game shows what it waits for.
inline constexpr std::chrono::seconds kPatience{30};

// The folder the screenshots go to: $MS_E2E_SCREENSHOTS, or the test's build folder.
fs::path screenshotFolder();

// What a wait looks for in the trace, and how to say it in a failure.
struct Match {
  std::string what;
  std::function<bool(const TraceEvent&)> test;
};
Match scene(std::string name);
Match text(std::string object, std::string value);
Match shown(std::string object);
Match hidden(std::string object);
Match press(std::string object);
Match sound(std::string object, std::string action);
Match drawn();
Match paused();
Match resumed();
Match quitting();

struct GameSetup {
  std::vector<std::string> extraArgs;  // e.g. --assets DIR
  fs::path binary = kGameBinary;
  fs::path workDir;  // where the game starts; empty: here
};

// One run of the real game in a 540 x 960 window on the private X server,
// its settings in `dataDir`, its trace and output in `runDir`. Waits walk a
// cursor forward through the trace, so each looks only at what came after
// the last one. A failed wait throws, with the trace's tail and the game's
// error output in the message.
class Game {
 public:
  Game(const fs::path& dataDir, const fs::path& runDir, GameSetup setup = {});

  // The first matching event after the cursor; the cursor moves past it.
  TraceEvent await(const Match& m, std::chrono::milliseconds timeout = kPatience);
  // Every one of them after the cursor, in any order (one frame's changes
  // come in no promised order); the cursor moves past the last.
  std::vector<TraceEvent> awaitAll(const std::vector<Match>& ms,
                                   std::chrono::milliseconds timeout = kPatience);
  // Waits until the game has finished a frame after `frame`, so all of that
  // frame's changes are in the trace. In a quiz the bar redraws every frame.
  void awaitFrameAfter(long frame);
  std::size_t cursor() const { return cursor_; }
  bool seenSince(std::size_t from, const Match& m);
  // The text an object shows now, as far as the trace has told.
  std::string textNow(std::string_view object);
  const std::vector<TraceEvent>& events();

  GameWindow& window();
  // A click on the object where the scene lays it out (once the screen has
  // settled), then its press in the trace. Returns the moment just before
  // the click went out.
  std::chrono::steady_clock::time_point tap(std::string_view sceneName, std::string_view object);
  std::chrono::steady_clock::time_point startedAt() const { return startedAt_; }
  void key(std::string_view keysym) {
    settle();
    window().key(keysym);
  }
  // Waits out the settle time of the screen last opened: a player's press
  // in it would not count.
  void settle();
  // The window once a frame after the cursor has been drawn, saved as
  // <screenshot folder>/<name>.png.
  Picture screenshot(const std::string& name);

  GameProcess& process() { return *process_; }
  std::string diagnosis();

 private:
  std::optional<std::size_t> find(const Match& m, std::size_t from);
  void waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                 const std::string& what);

  fs::path runDir_;
  fs::path traceFile_;
  std::chrono::steady_clock::time_point startedAt_;
  std::unique_ptr<GameProcess> process_;
  TraceReader trace_;
  std::optional<GameWindow> window_;
  std::size_t cursor_ = 0;
};

}  // namespace ms::e2e
