/*
 * Appends scenes to a list and finds them by a linear name search, so an index is simply a
 * position.
 */
#include "platform/engine/scenes.hpp"

namespace ms::engine {

int SceneRegistry::add(std::string name, Builder builder, bool keepsScreenOn) {
  scenes_.push_back({std::move(name), std::move(builder), keepsScreenOn});
  return size() - 1;
}

std::optional<int> SceneRegistry::indexOf(std::string_view name) const {
  for (int i = 0; i < size(); ++i) {
    // With duplicate names the lowest index wins.
    if (scenes_[static_cast<std::size_t>(i)].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace ms::engine
