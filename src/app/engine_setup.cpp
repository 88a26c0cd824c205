/*
 * Connects a run's log and trace to the engine and words its messages on stderr. The trace file is
 * opened first and then handed to the engine, while the returned TraceWriting keeps a plain
 * pointer to it, so that checked can turn the exit status into 1 if lines were lost.
 */
#include "app/engine_setup.hpp"

#include <cstdio>
#include <memory>

#include "app/trace_file.hpp"
#include "platform/settings/printable.hpp"

namespace ms::app {

Result<std::unique_ptr<TraceFile>> openTraceFile(const Options& options) {
  // No trace asked for is a success holding a null pointer, which applyLogAndTrace takes as
  // nothing to attach.
  if (options.traceFile.empty()) return std::unique_ptr<TraceFile>{};
  return TraceFile::open(options.traceFile);
}

TraceWriting applyLogAndTrace(engine::Engine& engine, const Options& options,
                              std::unique_ptr<TraceFile> file) {
  engine.log().setSink(engine::Log::stderrSink(options.debugLog));
  if (!file) return TraceWriting{};
  // The pointer is taken before the move empties file. It owns nothing, so checked must run while
  // the file object still exists.
  TraceWriting writing{file.get(), options.traceFile};
  engine.trace().open(std::move(file));
  return writing;
}

Result<TraceWriting> applyLogAndTrace(engine::Engine& engine, const Options& options) {
  Result<std::unique_ptr<TraceFile>> opened = openTraceFile(options);
  if (!opened) return fail(opened.error());
  return applyLogAndTrace(engine, options, std::move(opened).value());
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
