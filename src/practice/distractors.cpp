/*
 * Lists candidate wrong answers around the right one, drops the unusable ones and draws three at
 * random from the first six left.
 */
#include "practice/distractors.hpp"

#include <algorithm>
#include <vector>

namespace ms::practice {
namespace {

// The near misses, likeliest first.
std::vector<int> nearMisses(const progress::Fact& fact) {
  const int right = fact.answer();
  std::vector<int> near{right + 1, right - 1, right + 2, right - 2};
  // For 3 x 4 the list opens with 15, 9, 16 and 8, the products one step away in either number.
  if (fact.operation == 'x') {
    near.insert(near.begin(),
                {right + fact.first, right - fact.first, right + fact.second, right - fact.second});
  } else if (fact.operation == '+' || fact.operation == '-') {
    near.push_back(right + 10);
  }
  // Steps upward only, so small answers, which lose their candidates below 0, still leave enough
  // to draw from.
  for (int step = 3; step < 20; ++step) near.push_back(right + step);
  return near;
}

}  // namespace

std::array<int, 3> distractors(const progress::Fact& fact, engine::RandomSource& random) {
  const int right = fact.answer();
  std::vector<int> usable;
  for (const int n : nearMisses(fact)) {
    const bool giveaway = n == fact.first || n == fact.second;
    const bool taken = std::find(usable.begin(), usable.end(), n) != usable.end();
    if (n >= 0 && n != right && !giveaway && !taken) usable.push_back(n);
  }
  // The first six near misses, three of them drawn, so the faces vary.
  const auto pool = static_cast<int>(std::min<std::size_t>(usable.size(), 6));
  std::array<int, 3> chosen{};
  for (int& face : chosen) {
    // The bound drops by one for each face already drawn, because the erase below takes that
    // candidate out.
    const int pick = random.range(0, pool - static_cast<int>(&face - chosen.data()));
    face = usable[static_cast<std::size_t>(pick)];
    usable.erase(usable.begin() + pick);
  }
  return chosen;
}

}  // namespace ms::practice
