/*
 * Checks the stored countdown number against the choices on offer and turns a choice into seconds.
 */
#include "quiz/countdown_choice.hpp"

#include <algorithm>

#include "names/settings_keys.hpp"

namespace ms::quiz {

bool isCountdownChoice(int stored) {
  return stored == 0 || std::find(kCountdownChoices.begin(), kCountdownChoices.end(), stored) !=
                            kCountdownChoices.end();
}

int chosenCountdown(const settings::SettingsStore& store) {
  const int stored = store.read(keys::kQuizCountdown);
  // 0 passes the check, so it is excluded separately: 0 and 15 both give 10, while -1 stays -1.
  return stored != 0 && isCountdownChoice(stored) ? stored : kDefaultCountdown;
}

float countdownSeconds(int choice) {
  return choice == kCountdownOff ? 0.0f : static_cast<float>(choice);
}

}  // namespace ms::quiz
