#include "app/engine_setup.hpp"

#include <cstdio>
#include <memory>

#include "app/trace_file.hpp"
#include "platform/settings/printable.hpp"

namespace ms::app {

Result<TraceWriting> applyLogAndTrace(engine::Engine& engine, const Options& options) {
  engine.log().setSink(engine::Log::stderrSink(options.debugLog));
  if (options.traceFile.empty()) return TraceWriting{};
  Result<std::unique_ptr<TraceFile>> opened = TraceFile::open(options.traceFile);
  if (!opened) return fail(opened.error());
  std::unique_ptr<TraceFile> file = std::move(opened).value();
  TraceWriting writing{file.get(), options.traceFile};
  engine.trace().open(std::move(file));
  return writing;
}

int TraceWriting::checked(int status) const {
  if (!file || file->failure().empty()) return status;
  std::fprintf(stderr, "math-sprint: the trace file %s is incomplete: %s\n",
               settings::printable(path).c_str(), file->failure().c_str());
  return 1;
}

void printWarning(std::string_view line) {
  // A warning names files: one in a folder named with a newline or an escape
  // sequence must not break the line or drive the terminal.
  const std::string shown = settings::printable(line);
  std::fprintf(stderr, "math-sprint: warning: %s\n", shown.c_str());
}

}  // namespace ms::app
