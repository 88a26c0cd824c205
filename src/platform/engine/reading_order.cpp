#include "platform/engine/reading_order.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace ms::engine {
namespace {

int middleY(const GameObject* o) {
  return o->rect.y + o->rect.h / 2;
}

}  // namespace

std::vector<GameObject*> readingOrder(const Engine& engine) {
  std::vector<GameObject*> targets = engine.liveObjects();
  std::erase_if(targets, [](const GameObject* o) { return !o->shown() || !o->pressable(); });
  // Top to bottom by their middles (creation order breaks ties), then cut
  // into rows and each row put left to right.
  std::stable_sort(targets.begin(), targets.end(), [](const GameObject* a, const GameObject* b) {
    return middleY(a) < middleY(b);
  });
  for (auto row = targets.begin(); row != targets.end();) {
    const GameObject* first = *row;
    auto end = std::find_if(row, targets.end(), [first](const GameObject* o) {
      return middleY(o) >= first->rect.y + first->rect.h;
    });
    std::stable_sort(
        row, end, [](const GameObject* a, const GameObject* b) { return a->rect.x < b->rect.x; });
    row = end;
  }
  return targets;
}

}  // namespace ms::engine
