/*
 * Gives both toggles press handlers that put the pair into opposite states and then run one action
 * shared by the two.
 */
#include "audio/switch_pair.hpp"

#include <memory>

namespace ms {
namespace {

void setOn(const engine::ObjectRef& ref, bool on) {
  if (engine::GameObject* o = ref.get(); o && o->toggle()) o->toggle()->setOn(on);
}

}  // namespace

void wireSwitchPair(engine::GameObject& onToggle, engine::GameObject& offToggle,
                    std::function<void()> action) {
  const engine::ObjectRef on(onToggle);
  const engine::ObjectRef off(offToggle);
  auto shared = std::make_shared<std::function<void()>>(std::move(action));
  auto choose = [shared](engine::ObjectRef pressed, engine::ObjectRef other) {
    return [shared, pressed, other] {
      // Both toggles are set before the action runs, because it reads them.
      setOn(other, false);
      setOn(pressed, true);
      // Calling an empty std::function would throw, so a missing action is skipped.
      if (*shared) (*shared)();
    };
  };
  if (onToggle.toggle()) onToggle.toggle()->onPress(choose(on, off));
  if (offToggle.toggle()) offToggle.toggle()->onPress(choose(off, on));
}

}  // namespace ms
