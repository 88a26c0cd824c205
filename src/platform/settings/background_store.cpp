/*
 * Keeps the game's values in table_ and passes copies to the medium through one slot, work_,
 * guarded by lock_. save() and flush() fill the slot and wake saveLoop(), which empties it and
 * writes. Without a thread saver_ is not joinable, and both write directly.
 */
#include "platform/settings/background_store.hpp"

#include <system_error>
#include <utility>

namespace ms::settings {

BackgroundStore::BackgroundStore(std::unique_ptr<SavingStore> medium) : medium_(std::move(medium)) {
  // Done before the thread starts; from then on only that thread, if there is one, touches
  // medium_, so it needs no lock.
  table_.loadSaved(medium_->values());
  try {
    saver_ = std::thread([this] { saveLoop(); });
  } catch (const std::system_error&) {
    // No threads here (a browser): saves happen in save() itself.
  }
}

BackgroundStore::~BackgroundStore() {
  flush();
  if (!saver_.joinable()) return;
  {
    const std::lock_guard guard(lock_);
    work_.stopping = true;
  }
  wake_.notify_one();
  saver_.join();
}

void BackgroundStore::save() {
  if (!table_.hasUnsavedChanges()) return;
  table_.markSaved();
  if (!saver_.joinable()) {
    giveToMedium(table_.values(), false);
    return;
  }
  {
    const std::lock_guard guard(lock_);
    work_.values = table_.values();  // replaces values not yet taken: they are older
  }
  wake_.notify_one();
}

void BackgroundStore::flush() {
  table_.markSaved();
  if (!saver_.joinable()) {
    giveToMedium(table_.values(), true);
    return;
  }
  std::unique_lock guard(lock_);
  work_.values = table_.values();
  // The first flush gets ticket 1 and waits for flushDone to reach 1; a plain save already under
  // way leaves flushDone at 0, so its end cannot release the wait.
  const std::uint64_t ticket = ++work_.flushWanted;
  wake_.notify_one();
  done_.wait(guard, [&] { return work_.flushDone >= ticket; });
}

void BackgroundStore::saveLoop() {
  std::unique_lock guard(lock_);
  for (;;) {
    wake_.wait(guard, [this] {
      return work_.values || work_.flushWanted > work_.flushDone || work_.stopping;
    });
    // Checked after waking, so values or a flush still pending are dealt with before stopping ends
    // the loop.
    if (!work_.values && work_.flushWanted == work_.flushDone) return;  // stopping, all done
    const std::optional<ValueMap> values = std::exchange(work_.values, std::nullopt);
    const std::uint64_t flushing = work_.flushWanted;
    const bool flushNow = flushing > work_.flushDone;
    // Unlocked during the slow write, so save() can leave newer values in the slot meanwhile.
    guard.unlock();
    giveToMedium(values.value_or(ValueMap{}), flushNow);
    guard.lock();
    if (flushNow) {
      work_.flushDone = flushing;
      done_.notify_all();
    }
  }
}

void BackgroundStore::giveToMedium(const ValueMap& values, bool flush) {
  // Keys are never taken away, so these are all the medium's keys and more.
  for (const auto& [key, value] : values) medium_->write(key, value);
  if (flush) {
    medium_->flush();
  } else {
    medium_->save();
  }
}

}  // namespace ms::settings
