/*
 * Picks one of two places each frame and moves the Play objects there.
 */
#include "menu/play_band.hpp"

#include "platform/engine/engine.hpp"

namespace ms {

void PlayBand::onFrame() {
  const engine::GameObject* cont = resume.get();
  const ui::Rect& place = cont && cont->shown() ? withContinue : alone;
  for (const engine::ObjectRef& ref : plays) {
    engine::GameObject* play = ref.get();
    // Objects already in place are skipped, so touch() is called only after a real move.
    if (!play || play->rect == place) continue;
    play->rect = place;
    engine().touch();
  }
}

}  // namespace ms
