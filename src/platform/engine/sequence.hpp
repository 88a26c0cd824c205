#pragma once
#include <coroutine>
#include <utility>
#include <vector>

namespace ms::engine {

class Scheduler;

// A cooperative sequence: a coroutine that starts suspended and is owned by the
// component that started it. Destroying the Sequence destroys the coroutine
// frame and its locals, and takes it out of the scheduler.
class Sequence {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }  // never swallowed
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  // Runs the sequence up to its first wait, on the given scheduler.
  void begin(Scheduler& scheduler);
  // Takes it out of the scheduler without freeing the frame (used when the
  // owner is destroyed mid-frame; the frame goes at the end of the frame).
  void cancel();

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  void reset();
  Handle handle_;
};

// Resumes waiting sequences at two fixed points of the frame: real-time waits
// at step 5, end-of-frame waits at step 7 (docs/architecture.md, "One frame").
class Scheduler {
 public:
  void waitEndOfFrame(Sequence::Handle h) { endOfFrame_.push_back(h); }
  void waitUntil(Sequence::Handle h, double realTime) { timed_.push_back({h, realTime}); }
  void cancel(Sequence::Handle h);
  void resumeTimed(double now);
  void resumeEndOfFrame();
  void setNow(double now) { now_ = now; }
  double now() const { return now_; }
  bool waiting(Sequence::Handle h) const;
  // Real seconds until the earliest timed wait ends (0 when an end-of-frame
  // wait is due, a large number when nothing waits): how long a back end may
  // sleep on a still screen without making a sequence late.
  double secondsToNextWake() const;

 private:
  struct Timed {
    Sequence::Handle handle;
    double wake;
  };
  std::vector<Sequence::Handle> endOfFrame_;
  std::vector<Timed> timed_;
  std::vector<Sequence::Handle> resuming_;  // the batch being resumed right now
  double now_ = 0.0;
};

struct EndOfFrameWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { h.promise().scheduler->waitEndOfFrame(h); }
  void await_resume() const noexcept {}
};

struct RealSecondsWait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    Scheduler& s = *h.promise().scheduler;
    s.waitUntil(h, s.now() + seconds);
  }
  void await_resume() const noexcept {}
};

inline EndOfFrameWait endOfFrame() {
  return {};
}
inline RealSecondsWait realSeconds(double seconds) {
  return {seconds};
}

}  // namespace ms::engine
