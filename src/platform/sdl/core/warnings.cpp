/*
 * Passes each warning to the attached log, or keeps it until attach hands the waiting ones over in
 * order.
 */
#include "platform/sdl/core/warnings.hpp"

#include "platform/engine/log.hpp"

namespace ms::sdl {

void Warnings::warn(std::string_view text) {
  if (log_) {
    log_->warn(text);
  } else {
    waiting_.emplace_back(text);
  }
}

void Warnings::attach(engine::Log& log) {
  log_ = &log;
  for (const std::string& text : waiting_) log_->warn(text);
  waiting_.clear();
}

}  // namespace ms::sdl
