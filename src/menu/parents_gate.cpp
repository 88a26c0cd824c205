#include "menu/parents_gate.hpp"

#include <algorithm>

#include "names/build_list.hpp"
#include "platform/engine/engine.hpp"

namespace ms {

void ParentsGate::onPress() {
  holding_ = true;
  held_ = 0.0f;
  showHint(false);
}

// Real time: the hold takes two seconds on the clock whatever game time does.
void ParentsGate::onFrame() {
  if (opened_) return;
  const float dt = engine().time().realDelta();
  if (holding_ && engine().held() == &gameObject()) {
    held_ += dt;
  } else {
    if (holding_) hintLeft_ = kHintSeconds;  // let go too soon: say how
    holding_ = false;
    held_ = 0.0f;
  }
  hintLeft_ = holding_ ? 0.0f : std::max(hintLeft_ - dt, 0.0f);
  showHint(hintLeft_ > 0.0f);
  showRing();
  if (held_ >= kHoldSeconds) {
    opened_ = true;  // once: a failed load has been logged and is not retried
    static_cast<void>(engine().loadScene(build::kProgressName));
  }
}

void ParentsGate::showHint(bool shown) {
  if (engine::GameObject* o = hint.get(); o && o->shownSelf() != shown) o->setShown(shown);
}

void ParentsGate::showRing() {
  engine::GameObject* o = ring.get();
  if (!o || !o->image()) return;
  const float fill = std::min(held_ / kHoldSeconds, 1.0f);
  o->image()->setFill(fill);
  o->setShown(fill > 0.0f);
}

}  // namespace ms
