#pragma once
#include <array>
#include <map>
#include <random>

#include "platform/progress/facts.hpp"

// A model of a child learning facts, to compare ways of choosing questions.
// It is a model, not a child: simple memory equations with made-up but
// plausible parameters, seeded, so every run gives the same numbers.
namespace ms::learning {

struct ModelParameters {
  double firstHalfLifeDays = 0.5;  // memory of a fact just met (half a day)
  double smallestHalfLifeDays = 0.5;
  double massedGrowth = 1.3;   // a right try while the fact is still fresh
  double spacedGrowth = 2.5;   // more when it was nearly forgotten (spacing)
  double computeGrowth = 1.5;  // worked out rather than recalled, then seen right
  double wrongShrink = 0.7;    // a miss, then the right answer shown
  double computeRight = 0.65;  // chance of working out a fact not recalled
  double computeSecondsFrom = 4.0;
  double computeSecondsTo = 9.0;
  double recallSecondsFloor = 0.8;     // the fastest recall
  double recallSecondsSpan = 3.5;      // slower while the memory is weak ...
  double recallSpeedHalfLifeDays = 2;  // ... and faster as it grows
};

struct ModelAnswer {
  bool right = false;
  float seconds = 0;
};

class ModelChild {
 public:
  ModelChild(std::uint64_t seed, ModelParameters parameters = {}) : random_(seed), p_(parameters) {}

  // The child's answer to `fact` at `day` (days since the start, fractional).
  ModelAnswer answer(const progress::Fact& fact, double day);

 private:
  struct Memory {
    double halfLifeDays = 0;  // 0: never met
    double lastDay = 0;
  };
  double uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random_);
  }

  std::mt19937_64 random_;
  ModelParameters p_;
  std::map<progress::Fact, Memory> memory_;
};

}  // namespace ms::learning
