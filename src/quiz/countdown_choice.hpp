#pragma once
#include <array>

#include "platform/settings/settings_store.hpp"

namespace ms::quiz {

// The countdown of a quiz question, as a parent sets it: 10 seconds unless
// they chose 20, 30 or none at all. Stored under "quizCountdown" as the
// seconds, or kCountdownOff.
inline constexpr int kCountdownOff = -1;
inline constexpr int kDefaultCountdown = 10;
inline constexpr std::array<int, 4> kCountdownChoices{10, 20, 30, kCountdownOff};

// True for a value the key may hold: one of the choices, or 0 (never chosen,
// the 10 seconds).
bool isCountdownChoice(int stored);

// The chosen choice: one of kCountdownChoices (10 for anything else).
int chosenCountdown(const settings::SettingsStore& store);

// The seconds a question starts from; 0 when there is no countdown.
float countdownSeconds(int choice);

}  // namespace ms::quiz
