#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace ms::engine {

// Uniform integers in the half-open range [a, b).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int range(int a, int b) = 0;
};

// The default source: a seeded engine with our own unbiased mapping, so a seed
// gives the same game on every standard library.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  int range(int a, int b) override;

 private:
  std::mt19937_64 engine_;
};

// Tests name the exact draws they need. A draw outside its range, or one more
// draw than scripted, throws, so a test can never pass on a draw it did not plan.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<int> draws) : draws_(draws) {}
  void push(int value) { draws_.push_back(value); }
  void push(std::initializer_list<int> values) { draws_.insert(draws_.end(), values); }
  int range(int a, int b) override;
  std::size_t remaining() const { return draws_.size(); }

 private:
  std::deque<int> draws_;
};

}  // namespace ms::engine
