#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>

namespace ms {

// Why an operation failed, in words fit for a warning the player may read.
struct Failure {
  std::string message;
};

inline Failure fail(std::string message) {
  return Failure{std::move(message)};
}

// What an operation that can fail gives back: its value, or the Failure that
// says why there is none. Every function that can fail returns one of these
// (Result<> when success carries no value), so a caller always finds the
// reason in the same place. Dropping one unread drops the only word of the
// failure, hence [[nodiscard]].
template <class T = void>
class [[nodiscard]] Result {
 public:
  // Implicit both ways, so a function says `return value;` or `return fail(...);`.
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT(*-explicit-*)
  Result(Failure failure)                                                // NOLINT(*-explicit-*)
      : state_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value of a result that is ok(). Asking a failure for it is the
  // caller's bug: the game stops there, saying so, rather than read what is
  // not there.
  T& value() & { return *valueOrStop(); }
  const T& value() const& { return *valueOrStop(); }
  T&& value() && { return std::move(*valueOrStop()); }
  T* operator->() { return valueOrStop(); }
  const T* operator->() const { return valueOrStop(); }

  // Why it failed; empty when ok().
  const std::string& error() const {
    static const std::string none;
    const Failure* failure = std::get_if<1>(&state_);
    return failure ? failure->message : none;
  }

 private:
  T* valueOrStop() {
    if (T* value = std::get_if<0>(&state_)) return value;
    stop();
  }
  const T* valueOrStop() const {
    if (const T* value = std::get_if<0>(&state_)) return value;
    stop();
  }
  [[noreturn]] void stop() const {
    std::fprintf(stderr, "ms::Result: the value of a failure was asked for (%s)\n",
                 error().c_str());
    std::abort();
  }

  std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure)  // NOLINT(*-explicit-*)
      : failed_(true), error_(std::move(failure.message)) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  bool failed_ = false;
  std::string error_;
};

}  // namespace ms
