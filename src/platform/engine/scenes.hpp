/*
 * Keeps named scene builders in a vector whose positions are the build indices. Entries are only
 * added at the end, so an index keeps its meaning.
 */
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
  int add(std::string name, Builder builder);  // returns the build index
  std::optional<int> indexOf(std::string_view name) const;
  bool valid(int index) const { return index >= 0 && index < size(); }
  // A bad index throws std::out_of_range, as a negative one turns into a huge position. The
  // reference may dangle after the next add, which can move the entries.
  const std::string& name(int index) const {
    return scenes_.at(static_cast<std::size_t>(index)).name;
  }
  const Builder& builder(int index) const {
    return scenes_.at(static_cast<std::size_t>(index)).build;
  }
  int size() const { return static_cast<int>(scenes_.size()); }

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  std::vector<Entry> scenes_;
};

}  // namespace ms::engine
