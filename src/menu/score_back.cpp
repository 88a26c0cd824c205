#include "menu/score_back.hpp"

#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

void ScoreBack::Back() {
  if (pressedInFrame_ >= 0) return;
  if (engine::GameObject* o = back.get(); o && o->button()) o->button()->setInteractable(false);
  pressedInFrame_ = engine().time().frameCount();
}

void ScoreBack::onFrame() {
  if (pressedInFrame_ < 0 || left_ || engine().time().frameCount() <= pressedInFrame_) return;
  // The load takes effect next frame, so the score screen's step runs this
  // frame whichever of the two comes first.
  left_ = true;
  if (!engine().loadScene(build::kMainMenuName)) return;
  engine().settings().write(keys::kCanvas, 0);  // the main menu: its panel shows
}

}  // namespace ms
