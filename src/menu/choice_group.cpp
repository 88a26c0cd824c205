/*
 * Turns a list of buttons into a single choice by giving each one a click handler that knows the
 * whole group.
 */
#include "menu/choice_group.hpp"

#include <memory>

namespace ms {

void wireChoiceGroup(const std::vector<engine::GameObject*>& buttons,
                     std::function<void()> action) {
  // The handlers run long after this function returns, so they share ownership of the list and the
  // action. They hold references looked up at each press, which lets an object that has gone be
  // passed over.
  auto group = std::make_shared<std::vector<engine::ObjectRef>>();
  for (engine::GameObject* o : buttons) {
    if (!o || !o->button()) continue;
    o->access.choice = true;  // the chosen one is told as pressed
    group->emplace_back(*o);
  }
  auto shared = std::make_shared<std::function<void()>>(std::move(action));
  for (const engine::ObjectRef& pressed : *group) {
    pressed->button()->onClick([group, pressed, shared] {
      for (const engine::ObjectRef& other : *group) {
        if (engine::GameObject* o = other.get(); o && other.id() != pressed.id())
          o->button()->setInteractable(true);
      }
      if (engine::GameObject* o = pressed.get()) o->button()->setInteractable(false);
      if (*shared) (*shared)();
    });
  }
}

}  // namespace ms
