#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.hpp"
#include "platform/settings/settings_store.hpp"
#include "platform/settings/value_table.hpp"

namespace ms::settings {

// When a store's values go to its medium (a file, the browser's storage), the
// same on every medium: save() writes only when a value changed since the
// last good save; a refused save is not tried again every frame but after the
// next change, or at flush() (the game is going); a store that can keep
// nothing at all (memoryOnly) plays on with its values in memory. What the
// medium does and what it says about a refusal are the medium's own.
class SavingStore : public SettingsStore {
 public:
  int read(std::string_view key) const final { return table_.read(key); }
  // Every value, written or read from the medium.
  const ValueMap& values() const { return table_.values(); }
  void write(std::string_view key, int value) final;
  void save() final;
  // Saves if anything changed, even after a refused save.
  void flush();

  // Saves the medium took.
  std::uint64_t savesKept() const { return kept_; }
  // False once the store keeps its values only until the game quits.
  bool keepsValues() const { return !memoryOnly_; }

 protected:
  ValueTable& table() { return table_; }
  const ValueTable& table() const { return table_; }
  // Nothing will be saved again this run.
  void keepOnlyInMemory() { memoryOnly_ = true; }
  // The end of a save made now: counted when kept, otherwise held back until
  // the next change, and the medium told of the reason.
  void finishSave(const Result<>& saved);

 private:
  // The values (table()) onto the medium.
  virtual Result<> persist() = 0;
  // A refused save; `again` when the reason is the one of the last refusal.
  virtual void refused(const std::string& reason, bool again) = 0;
  // A value that changed.
  virtual void changed(std::string_view /*key*/) {}

  ValueTable table_;
  std::optional<std::string> lastRefusal_;  // none after a good save
  bool memoryOnly_ = false;
  bool waitForChange_ = false;  // the last save was refused; no retry every frame
  std::uint64_t kept_ = 0;
};

}  // namespace ms::settings
