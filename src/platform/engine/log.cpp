/*
 * Hands each log line first to an observer and then to a sink, either of which may be empty, and
 * provides one sink for stderr and one that stores lines.
 */
#include "platform/engine/log.hpp"

#include <algorithm>
#include <cstdio>

namespace ms::engine {

Log::Log() : sink_(stderrSink(false)) {}

void Log::write(LogLevel level, std::string_view text) {
  // The observer gets debug lines too, because the filter sits inside the stderr sink.
  if (observer_) observer_(level, text);
  if (sink_) sink_(level, text);
}

Log::Sink Log::stderrSink(bool printDebug) {
  return [printDebug](LogLevel level, std::string_view text) {
    if (level == LogLevel::Debug && !printDebug) return;
    const char* tag = level == LogLevel::Debug     ? "debug"
                      : level == LogLevel::Warning ? "warning"
                                                   : "error";
    // A string_view need not end in NUL, so its length is passed as the precision.
    std::fprintf(stderr, "math-sprint: %s: %.*s\n", tag, static_cast<int>(text.size()),
                 text.data());
  };
}

// The sink captures this object, so the MemoryLog must stay in place and outlive it.
Log::Sink MemoryLog::sink() {
  return [this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
  };
}

std::size_t MemoryLog::count(std::string_view text) const {
  return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(),
                                                [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace ms::engine
