#include "menu/play_again.hpp"

#include "menu/loader.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

void PlayAgain::Again() {
  if (pressed_) return;  // one new quiz, however many presses
  settings::SettingsStore& store = engine().settings();
  if (!startFreshQuiz(engine(), store.read(keys::kLastLevel))) return;
  pressed_ = true;
  store.write(keys::kResume, 0);
}

}  // namespace ms
