#pragma once

#include <cstdint>

#include "platform/settings/settings_store.hpp"
#include "platform/settings/value_table.hpp"

namespace ms::settings {

// A store with the file store's semantics and no disk, for tests of the game.
class MemoryStore final : public SettingsStore {
 public:
  int read(std::string_view key) const override;
  void write(std::string_view key, int value) override;
  void save() override;

  // Saves that had something to write; idle saves do not count.
  std::uint64_t saveCount() const { return saveCount_; }
  const ValueMap& values() const { return table_.values(); }

 private:
  ValueTable table_;
  std::uint64_t saveCount_ = 0;
};

}  // namespace ms::settings
