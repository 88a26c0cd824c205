#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ms::engine {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's debug log. Debug lines are the game's own chatter and are printed
// only when asked for; warnings and errors always reach the sink.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  Log();
  void setSink(Sink sink) { sink_ = std::move(sink); }
  void setObserver(Sink observer) { observer_ = std::move(observer); }
  void debug(std::string_view text) { write(LogLevel::Debug, text); }
  void warn(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  // The default sink: stderr, debug lines only when `printDebug` is set.
  static Sink stderrSink(bool printDebug);

 private:
  Sink sink_;
  Sink observer_;  // the trace listens here
};

// Collects lines for tests and tools.
class MemoryLog {
 public:
  Log::Sink sink();
  const std::vector<LogLine>& lines() const { return lines_; }
  std::size_t count(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
};

}  // namespace ms::engine
