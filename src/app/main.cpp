#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/output_path.hpp"
#include "app/progress_book.hpp"
#include "app/runners.hpp"
#include "platform/settings/printable.hpp"

#ifndef MS_VERSION
#define MS_VERSION "0"
#endif

namespace {

int run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ms::Result<ms::app::Options> parsed = ms::app::parseOptions(args);
  if (!parsed) {
    std::fprintf(stderr, "math-sprint: %s\n", parsed.error().c_str());
    return 2;
  }
  const ms::app::Options& options = parsed.value();
  if (options.help) {
    std::fputs(ms::app::usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("math-sprint %s\n", MS_VERSION);
    return 0;
  }
  // Before the settings or the book are opened: a trace over one of them
  // would destroy it.
  if (!options.traceFile.empty()) {
    const ms::Result<> safe =
        ms::app::refuseGameFile(options.traceFile, ms::app::gameDataFolders(options.dataDir));
    if (!safe) {
      std::fprintf(stderr, "math-sprint: will not write the trace: %s\n", safe.error().c_str());
      return 1;
    }
  }
  if (!options.exportProgress.empty()) return ms::app::exportProgress(options);
  if (options.progressSummary) return ms::app::printProgress(options);
  if (options.headless) return ms::app::runHeadless(options);
  return ms::app::runWindow(options, argc > 0 ? argv[0] : nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever a file, a folder or the system does, the player gets a sentence
  // and status 1, never an abort.
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "math-sprint: %s\n", ms::settings::printable(e.what()).c_str());
  } catch (...) {
    std::fprintf(stderr, "math-sprint: an unexpected error stopped the game\n");
  }
  return 1;
}
