/*
 * Tells which settings keys belong to the game and which values they may hold; only the countdown
 * key restricts its values.
 */
#include "app/game_keys.hpp"

#include <algorithm>

#include "names/settings_keys.hpp"
#include "quiz/countdown_choice.hpp"

namespace ms::app {

bool isGameKey(std::string_view key) {
  return std::find(keys::kGameKeys.begin(), keys::kGameKeys.end(), key) != keys::kGameKeys.end();
}

bool isGameValue(std::string_view key, int value) {
  if (key == keys::kQuizCountdown) return quiz::isCountdownChoice(value);
  return true;
}

}  // namespace ms::app
