#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ms::engine {

class Engine;

// The build list: scenes by name, in build-index order.
class SceneRegistry {
 public:
  using Builder = std::function<void(Engine&)>;
  // Returns the build index. A scene that keeps the screen on (a quiz, which
  // the player watches without touching) stops a phone dimming it.
  int add(std::string name, Builder builder, bool keepsScreenOn = false);
  std::optional<int> indexOf(std::string_view name) const;
  bool valid(int index) const { return index >= 0 && index < size(); }
  const std::string& name(int index) const {
    return scenes_.at(static_cast<std::size_t>(index)).name;
  }
  const Builder& builder(int index) const {
    return scenes_.at(static_cast<std::size_t>(index)).build;
  }
  bool keepsScreenOn(int index) const {
    return valid(index) && scenes_[static_cast<std::size_t>(index)].keepsScreenOn;
  }
  int size() const { return static_cast<int>(scenes_.size()); }

 private:
  struct Entry {
    std::string name;
    Builder build;
    bool keepsScreenOn = false;
  };
  std::vector<Entry> scenes_;
};

}  // namespace ms::engine
