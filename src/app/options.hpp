#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/result.hpp"

namespace ms::app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  int autoplay = 0;  // quizzes the bot plays (headless)
  std::uint64_t seed = 1;
  std::string traceFile;
  std::string dataDir;    // empty: the user's data folder
  std::string assetsDir;  // empty: found next to the binary or in the install prefix
  bool debugLog = false;
  int windowW = 0, windowH = 0;
  bool fullscreen = false;
  bool softwareRenderer = false;
  bool noAudio = false;
  long exitAfterFrames = 0;
  std::string exportProgress;    // write the progress book as CSV to this file, no window
  bool progressSummary = false;  // print the progress book's summary, no window
  std::string child;             // the child who plays (or whose progress is read); empty: the last
};

// Fails with a clear message for the user.
[[nodiscard]] Result<Options> parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace ms::app
