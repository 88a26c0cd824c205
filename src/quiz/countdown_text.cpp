/*
 * Turns seconds left into text: 2.5 reads "3s", 0.4 already "0s".
 */
#include "quiz/countdown_text.hpp"

#include <cmath>

namespace ms::quiz {

std::string countdownText(float secondsLeft) {
  const long seconds = secondsLeft > 0.0f ? std::lround(secondsLeft) : 0L;
  return std::to_string(seconds) + "s";
}

}  // namespace ms::quiz
