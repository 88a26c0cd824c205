/*
 * Decides when changed values go to the medium: save() and flush() hand the outcome of persist()
 * to finishSave(), which settles whether the next save() tries again.
 */
#include "platform/settings/saving_store.hpp"

namespace ms::settings {

void SavingStore::write(std::string_view key, int value) {
  if (table_.read(key) == value) return;
  table_.write(key, value);
  waitForChange_ = false;
  changed(key);
}

void SavingStore::save() {
  if (memoryOnly_ || waitForChange_ || !table_.hasUnsavedChanges()) return;
  finishSave(persist());
}

void SavingStore::flush() {
  if (memoryOnly_ || !table_.hasUnsavedChanges()) return;
  finishSave(persist());
}

void SavingStore::finishSave(const Result<>& saved) {
  if (!saved) {
    waitForChange_ = true;
    // Compared before lastRefusal_ is overwritten below; afterwards every refusal would look like
    // a repeat.
    const bool again = lastRefusal_ == saved.error();
    lastRefusal_ = saved.error();
    refused(saved.error(), again);
    return;
  }
  table_.markSaved();
  lastRefusal_.reset();
  waitForChange_ = false;
  ++kept_;
}

}  // namespace ms::settings
