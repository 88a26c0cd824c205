#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ms::engine {
class Log;
}

namespace ms::sdl {

// Warnings of the back end reach the engine's log. Those raised before the
// engine is attached (no audio device, a missing icon) wait for it.
class Warnings {
 public:
  void warn(std::string_view text);
  void attach(engine::Log& log);
  void detach() { log_ = nullptr; }

 private:
  engine::Log* log_ = nullptr;
  std::vector<std::string> waiting_;
};

}  // namespace ms::sdl
