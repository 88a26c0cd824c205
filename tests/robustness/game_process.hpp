#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ms::robustness {

struct GameRun;

// How the real game is started for one run under the test's private Xvfb.
struct GameLaunch {
  std::filesystem::path dataDir;  // empty: no --data-dir, the game picks its folder
  std::filesystem::path assetsDir;
  long frames = 300;  // the intro's 4 s, then a second of the main menu
  std::vector<std::string> extraArgs;
  std::vector<std::pair<std::string, std::string>> env;  // set for the game only
  std::vector<std::string> unsetEnv;                     // removed for the game only
  // When set, the game may write no file longer than this many 512-byte
  // blocks (a full disk for what it writes); the signal for it is ignored.
  int fileSizeBlocks = 0;
  // Once the trace so far says yes, the game is asked to quit (SIGTERM, as a
  // session's end would); the frames above stay the limit. None: it runs them.
  std::function<bool(const GameRun&)> endWhen;
};

// What one run showed: its exit status, its stderr and its trace.
struct GameRun {
  int status = -1;  // the exit status; 128 + the signal when a signal ended it
  std::string errors;
  std::vector<std::string> trace;
  double seconds = 0;  // from the start to the end of the process

  // The frame at which the scene of that name opened; -1 when it never did.
  long sceneFrame(std::string_view name) const;
  bool traced(std::string_view part) const;
  int errorLinesWith(std::string_view part) const;
};

// The main menu's first frame is on screen: everything a start-up does is done.
bool mainMenuDrawn(const GameRun& run);

// Runs the game binary to its end (killed after a minute: no run may hang),
// with --trace and --exit-after-frames, in `work`, asking it to quit sooner
// as `endWhen` says.
GameRun runGame(const GameLaunch& launch, const std::filesystem::path& work);

}  // namespace ms::robustness
