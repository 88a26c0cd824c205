#pragma once
#include "app/options.hpp"
#include "platform/base/result.hpp"
#include "platform/engine/engine.hpp"

namespace ms::app {

// The parts of the command line both back ends share: the debug log and the
// trace file. Fails when the trace cannot be written.
[[nodiscard]] Result<> applyLogAndTrace(engine::Engine& engine, const Options& options);

// One warning line of the settings store on stderr.
void printWarning(std::string_view line);

}  // namespace ms::app
