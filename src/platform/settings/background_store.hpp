#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/settings/saving_store.hpp"
#include "platform/settings/value_table.hpp"

namespace ms::settings {

// A store whose saves never hold up the caller: save() hands a copy of the
// values to a thread of the store's own, which gives them to the medium's
// store (a file: its lock, its fsyncs and its rename) while the game draws
// on. Saves that come while one is on its way are folded into the next
// one, with the newest values. flush() waits until the medium has every
// value, so nothing is lost when the game goes. What the medium's store does
// and says is unchanged: the same file, the same warnings (given on the
// saving thread), the same retries. Where no thread can be made, saves
// happen on the caller's thread, as the medium's store does on its own.
class BackgroundStore final : public SettingsStore {
 public:
  explicit BackgroundStore(std::unique_ptr<SavingStore> medium);
  BackgroundStore(const BackgroundStore&) = delete;
  BackgroundStore& operator=(const BackgroundStore&) = delete;
  // Flushes, then ends the thread.
  ~BackgroundStore() override;

  int read(std::string_view key) const override { return table_.read(key); }
  void write(std::string_view key, int value) override { table_.write(key, value); }
  // Hands the values over when they changed since the last hand-over.
  void save() override;
  // Every value on the medium (retried even after a refused save), done
  // when this returns.
  void flush();

 private:
  struct Work {
    std::optional<ValueMap> values;  // the newest values not yet given to the medium
    std::uint64_t flushWanted = 0;   // the last flush asked for
    std::uint64_t flushDone = 0;     // the last flush the medium finished
    bool stopping = false;
  };

  void saveLoop();
  // On the saving thread, or the caller's when there is none.
  void giveToMedium(const ValueMap& values, bool flush);

  std::unique_ptr<SavingStore> medium_;
  ValueTable table_;  // what the game reads and writes; "saved" means handed over
  std::mutex lock_;
  std::condition_variable wake_;  // work for the saving thread
  std::condition_variable done_;  // a flush finished
  Work work_;
  std::thread saver_;  // last: it starts once everything above is made
};

}  // namespace ms::settings
