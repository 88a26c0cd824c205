/*
 * Keeps the keyboard focus as an object id, looked up anew on each use, so a destroyed, hidden or
 * unpressable target counts as no focus.
 */
#include "platform/engine/focus.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/reading_order.hpp"

namespace ms::engine {

GameObject* Focus::current() const {
  GameObject* o = engine_.get(id_);
  return o && o->shown() && o->pressable() ? o : nullptr;
}

void Focus::move(int steps) {
  const std::vector<GameObject*> order = readingOrder(engine_);
  if (order.empty()) {
    id_ = {};
    return;
  }
  const auto n = static_cast<long>(order.size());
  const auto at = std::find(order.begin(), order.end(), current());
  long index = 0;
  // From no focus, 1 step gives index 0 and -1 gives n - 1.
  if (at == order.end()) {
    index = steps > 0 ? steps - 1 : n + steps;
  } else {
    index = (at - order.begin()) + steps;
  }
  // C++ remainders keep the sign, hence the added n: with n = 3, stepping back from 0 gives -1,
  // then 2.
  index = ((index % n) + n) % n;
  const GameObject& next = *order[static_cast<std::size_t>(index)];
  id_ = next.id();
  engine_.trace().focus(next.name());
  engine_.touch();
}

bool Focus::pressDown(PressTime at) {
  GameObject* o = current();
  if (!o) return false;
  engine_.holdObject(*o, at);
  engine_.pressObject(o->id(), at);
  return true;
}

}  // namespace ms::engine
