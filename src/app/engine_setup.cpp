#include "app/engine_setup.hpp"

#include <cstdio>
#include <fstream>
#include <memory>

#include "platform/settings/printable.hpp"

namespace ms::app {

Result<> applyLogAndTrace(engine::Engine& engine, const Options& options) {
  engine.log().setSink(engine::Log::stderrSink(options.debugLog));
  if (options.traceFile.empty()) return {};
  auto out = std::make_unique<std::ofstream>(options.traceFile);
  if (!*out) return fail("cannot write the trace file " + options.traceFile);
  engine.trace().open(std::move(out));
  return {};
}

void printWarning(std::string_view line) {
  // A warning names files: one in a folder named with a newline or an escape
  // sequence must not break the line or drive the terminal.
  const std::string shown = settings::printable(line);
  std::fprintf(stderr, "math-sprint: warning: %s\n", shown.c_str());
}

}  // namespace ms::app
