/*
 * Starts, cancels and resumes coroutines through lists of waiting handles. A sequence runs to its
 * first wait, which files its handle with the scheduler, and a later resume call takes it out and
 * continues it. Sequences own the coroutine frames; the scheduler holds bare handles, so a frame
 * must leave its lists before it is destroyed.
 */
#include "platform/engine/sequence.hpp"

#include <algorithm>
#include <limits>

namespace ms::engine {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    reset();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

void Sequence::begin(Scheduler& scheduler) {
  if (!handle_ || handle_.done()) return;
  // Set before resuming, because the first wait reads the scheduler from the promise.
  handle_.promise().scheduler = &scheduler;
  handle_.resume();
}

void Sequence::cancel() {
  if (handle_ && handle_.promise().scheduler) handle_.promise().scheduler->cancel(handle_);
}

void Sequence::reset() {
  if (!handle_) return;
  cancel();
  handle_.destroy();
  handle_ = {};
}

void Scheduler::cancel(Sequence::Handle h) {
  // Slots are blanked, not erased, so a sequence can cancel another while a resume loop is
  // indexing the batch.
  std::replace(endOfFrame_.begin(), endOfFrame_.end(), h, Sequence::Handle{});
  std::replace(resuming_.begin(), resuming_.end(), h, Sequence::Handle{});
  for (Timed& t : timed_) {
    if (t.handle == h) t.handle = {};
  }
}

bool Scheduler::waiting(Sequence::Handle h) const {
  return std::find(endOfFrame_.begin(), endOfFrame_.end(), h) != endOfFrame_.end() ||
         std::any_of(timed_.begin(), timed_.end(), [h](const Timed& t) { return t.handle == h; });
}

double Scheduler::secondsToNextWake() const {
  if (!endOfFrame_.empty()) return 0.0;
  double next = std::numeric_limits<double>::max();
  for (const Timed& t : timed_) {
    if (t.handle) next = std::min(next, t.wake - now_);
  }
  return std::max(next, 0.0);
}

void Scheduler::resumeTimed(double now) {
  // Set first, so that waits begun by the resumed sequences count from this time.
  now_ = now;
  // A tiny tolerance so a wake time built from summed frame deltas is not
  // missed by one rounding step.
  constexpr double kTolerance = 1e-9;
  resuming_.clear();
  for (Timed& t : timed_) {
    if (t.handle && t.wake <= now + kTolerance) {
      // Due handles are gathered before any runs, since a resumed sequence may add to timed_. Even
      // a zero-second wait begun here is left for the next call.
      resuming_.push_back(t.handle);
      t.handle = {};
    }
  }
  std::erase_if(timed_, [](const Timed& t) { return !t.handle; });
  for (std::size_t i = 0; i < resuming_.size(); ++i) {
    if (resuming_[i]) std::exchange(resuming_[i], {}).resume();
  }
  resuming_.clear();
}

void Scheduler::resumeEndOfFrame() {
  resuming_.clear();
  resuming_.swap(endOfFrame_);  // a sequence that waits again lands in next frame's batch
  for (std::size_t i = 0; i < resuming_.size(); ++i) {
    if (resuming_[i]) std::exchange(resuming_[i], {}).resume();
  }
  resuming_.clear();
}

}  // namespace ms::engine
