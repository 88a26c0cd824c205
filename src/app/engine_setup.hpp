#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/options.hpp"
#include "platform/base/result.hpp"
#include "platform/engine/engine.hpp"

namespace ms::app {

class TraceFile;

// What a run checks as it ends: whether its whole trace reached the file.
struct TraceWriting {
  const TraceFile* file = nullptr;  // none without --trace
  std::string path;
  // `status`, or 1 (saying why) when a line of the trace could not be written.
  int checked(int status) const;
};

// The parts of the command line both back ends share: the debug log and the
// trace file. Fails when the trace may not or cannot be written.
[[nodiscard]] Result<TraceWriting> applyLogAndTrace(engine::Engine& engine, const Options& options);
// The same in two steps, so that a trace that cannot be written is said
// before a window opens: the file (none without --trace), then the engine's.
[[nodiscard]] Result<std::unique_ptr<TraceFile>> openTraceFile(const Options& options);
TraceWriting applyLogAndTrace(engine::Engine& engine, const Options& options,
                              std::unique_ptr<TraceFile> file);

// One warning line of the settings store on stderr.
void printWarning(std::string_view line);

}  // namespace ms::app
