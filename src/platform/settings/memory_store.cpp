/*
 * Passes reads and writes to a value table; a save with changes marks them saved and is counted.
 */
#include "platform/settings/memory_store.hpp"

namespace ms::settings {

int MemoryStore::read(std::string_view key) const {
  return table_.read(key);
}

void MemoryStore::write(std::string_view key, int value) {
  table_.write(key, value);
}

void MemoryStore::save() {
  if (!table_.hasUnsavedChanges()) return;
  table_.markSaved();
  ++saveCount_;
}

}  // namespace ms::settings
