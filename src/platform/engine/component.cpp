#include "platform/engine/component.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace ms::engine {

Engine& Component::engine() const {
  return owner_->engine();
}

void Component::start() {
  started_ = true;
  onStart();
}

void Component::destroy() {
  if (!alive_) return;
  alive_ = false;
  life_.reset();
  // Out of the scheduler now; the coroutine frames go with the component's
  // memory at the end of the frame.
  for (Sequence& s : sequences_) s.cancel();
  onDestroy();
}

void Component::startSequence(Sequence sequence) {
  std::erase_if(sequences_, [](const Sequence& s) { return s.done(); });
  sequences_.push_back(std::move(sequence));
  sequences_.back().begin(engine().scheduler());
}

bool Component::sequenceRunning() const {
  return std::any_of(sequences_.begin(), sequences_.end(),
                     [](const Sequence& s) { return !s.done(); });
}

}  // namespace ms::engine
