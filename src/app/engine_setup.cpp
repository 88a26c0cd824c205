#include "app/engine_setup.hpp"

#include <cstdio>
#include <fstream>
#include <memory>

namespace ms::app {

bool applyLogAndTrace(engine::Engine& engine, const Options& options) {
  engine.log().setSink(engine::Log::stderrSink(options.debugLog));
  if (options.traceFile.empty()) return true;
  auto out = std::make_unique<std::ofstream>(options.traceFile);
  if (!*out) {
    std::fprintf(stderr, "math-sprint: cannot write the trace file %s\n",
                 options.traceFile.c_str());
    return false;
  }
  engine.trace().open(std::move(out));
  return true;
}

void printWarning(std::string_view line) {
  std::fprintf(stderr, "math-sprint: warning: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace ms::app
