#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace ms::engine {

// The state a game keeps between scenes that no setting holds: one object of
// each type the game asks for, made (value-initialised) on first use and
// dropped with the engine. A fresh engine is a fresh game, so nothing of one
// run (or one test) leaks into the next.
class GameContext {
 public:
  GameContext() = default;
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  template <class T>
  T& get() {
    std::unique_ptr<Entry>& entry = entries_[std::type_index(typeid(T))];
    if (!entry) entry = std::make_unique<Holder<T>>();
    return static_cast<Holder<T>&>(*entry).value;
  }

 private:
  struct Entry {
    Entry() = default;
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    virtual ~Entry() = default;
  };
  template <class T>
  struct Holder final : Entry {
    T value{};
  };

  std::unordered_map<std::type_index, std::unique_ptr<Entry>> entries_;
};

}  // namespace ms::engine
