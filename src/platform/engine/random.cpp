/*
 * Draws integers from a half-open range, either from a seeded engine or from a scripted queue that
 * throws on an unplanned draw.
 */
#include "platform/engine/random.hpp"

#include <stdexcept>
#include <string>

namespace ms::engine {

int SeededRandom::range(int a, int b) {
  // An empty or reversed range returns a without advancing the engine.
  if (b <= a) return a;
  // Widening first keeps b - a from overflowing int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // With a span of 10 the limit is a multiple of 10, and the top six raw values are drawn again.
  std::uint64_t x = engine_();
  while (x >= limit) x = engine_();
  return static_cast<int>(a + static_cast<std::int64_t>(x % span));
}

int ScriptedRandom::range(int a, int b) {
  if (draws_.empty()) {
    throw std::logic_error("scripted random: unplanned draw in [" + std::to_string(a) + ", " +
                           std::to_string(b) + ")");
  }
  const int v = draws_.front();
  draws_.pop_front();
  if (v < a || v >= b) {
    throw std::logic_error("scripted random: draw " + std::to_string(v) + " outside [" +
                           std::to_string(a) + ", " + std::to_string(b) + ")");
  }
  return v;
}

}  // namespace ms::engine
