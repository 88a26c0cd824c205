/*
 * Compares a settings key with a fixed list of names by exact match; the settings store takes this
 * function as a callback, so a key missing here doesn't count as the game's own.
 */
#include "app/game_keys.hpp"

#include <algorithm>
#include <array>

#include "names/settings_keys.hpp"

namespace ms::app {

bool isGameKey(std::string_view key) {
  static constexpr std::array kGameKeys = {
      keys::kEasy,    keys::kMedium,      keys::kHard,   keys::kPlus,      keys::kMinus,
      keys::kTimes,   keys::kDivide,      keys::kAll,    keys::kLastLevel, keys::kBarLevel,
      keys::kResume,  keys::kPausedScene, keys::kCanvas, keys::kMusicOn,   keys::kMusicOff,
      keys::kSoundOn, keys::kSoundOff};
  return std::find(kGameKeys.begin(), kGameKeys.end(), key) != kGameKeys.end();
}

}  // namespace ms::app
