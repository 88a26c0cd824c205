#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ms::settings {

using ValueMap = std::map<std::string, int, std::less<>>;

// The values of a store plus what was last saved, so a save can tell whether it
// has anything to write. Shared by the file store and the in-memory store so
// both count changes the same way.
class ValueTable {
 public:
  int read(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
  }

  // A never-written key reads 0, so writing 0 to it changes nothing.
  void write(std::string_view key, int value) {
    if (read(key) == value) return;
    values_.insert_or_assign(std::string(key), value);
    changed_ = true;
  }

  // True when the values differ from the last save. Compares whole tables only
  // after a write, so the idle case stays a flag test.
  bool hasUnsavedChanges() {
    if (!changed_) return false;
    if (saved_ && *saved_ == values_) changed_ = false;
    return changed_;
  }

  void markSaved() {
    saved_ = values_;
    changed_ = false;
  }

  // The persistent copy is gone (e.g. a bad file was moved aside): the next
  // save writes even if the values look unchanged.
  void markPersistentCopyLost() {
    saved_.reset();
    changed_ = true;
  }

  // Values read from a file that was fully understood: that file is the saved state.
  void loadSaved(ValueMap values) {
    values_ = std::move(values);
    markSaved();
  }

  const ValueMap& values() const { return values_; }

  // The values that differ from the last save: every value once the
  // persistent copy is lost.
  ValueMap changesSinceSave() const {
    if (!saved_) return values_;
    ValueMap changes;
    for (const auto& [key, value] : values_) {
      const auto it = saved_->find(key);
      if (it == saved_->end() || it->second != value) changes.emplace(key, value);
    }
    return changes;
  }

 private:
  ValueMap values_;
  std::optional<ValueMap> saved_ = ValueMap{};
  bool changed_ = false;
};

}  // namespace ms::settings
