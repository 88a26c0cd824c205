#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/settings/settings_store.hpp"

namespace ms::settings {

// One store of a family's child, and how to save what is left of it.
struct ChildStore {
  std::unique_ptr<SettingsStore> store;
  std::function<void()> flush;  // saves even after a refused save; may be empty
};

// The settings of the child who plays now: each child of a family keeps
// their own store (their own file), opened when they first play. Reads,
// writes and saves go to the current child's; choosing another saves the
// current one first, so nothing of one child reaches the other.
class ChildStores final : public SettingsStore {
 public:
  using Open = std::function<ChildStore(std::int64_t child)>;

  ChildStores(Open open, std::int64_t child);
  ~ChildStores() override;

  int read(std::string_view key) const override { return current_->read(key); }
  void write(std::string_view key, int value) override { current_->write(key, value); }
  void save() override { current_->save(); }

  // From now on the settings are `child`'s.
  void use(std::int64_t child);
  std::int64_t child() const { return child_; }
  // Every open child's store saved: the game is going.
  void flush();

 private:
  ChildStore& storeOf(std::int64_t child);

  Open open_;
  std::map<std::int64_t, ChildStore> stores_;
  std::int64_t child_ = 0;
  SettingsStore* current_ = nullptr;
};

}  // namespace ms::settings
