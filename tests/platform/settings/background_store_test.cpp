// Saves on the store's own thread: none is lost, the file on disk is whole
// at every moment, saves that come while one is on its way are folded into
// one with the newest values, and a refused save still says why.
#include "platform/settings/background_store.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/settings/file_store.hpp"
#include "platform/settings/settings_format.hpp"
#include "platform/settings/settings_test_support.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::settings {
namespace {

using testing::namesStartingWith;
using testing::WarningLog;

// A medium whose writes wait at a gate the test opens, and that refuses as
// many saves as it is told to.
class GatedMedium final : public SavingStore {
 public:
  void close() {
    const std::lock_guard guard(lock_);
    open_ = false;
  }
  void open() {
    {
      const std::lock_guard guard(lock_);
      open_ = true;
    }
    changed_.notify_all();
  }
  void refuseNext(int count) {
    const std::lock_guard guard(lock_);
    refusals_ = count;
  }
  // Returns once a write is waiting at the closed gate.
  void waitForAWriteAtTheGate() {
    std::unique_lock guard(lock_);
    changed_.wait(guard, [this] { return waiting_; });
  }
  std::vector<ValueMap> persisted() {
    const std::lock_guard guard(lock_);
    return persisted_;
  }
  std::vector<std::string> refusals() {
    const std::lock_guard guard(lock_);
    return refused_;
  }

 private:
  Result<> persist() override {
    std::unique_lock guard(lock_);
    waiting_ = true;
    changed_.notify_all();
    changed_.wait(guard, [this] { return open_; });
    waiting_ = false;
    if (refusals_ > 0) {
      --refusals_;
      return fail("the disk is full");
    }
    persisted_.push_back(table().values());
    return {};
  }
  void refused(const std::string& reason, bool /*again*/) override {
    const std::lock_guard guard(lock_);
    refused_.push_back(reason);
  }

  std::mutex lock_;
  std::condition_variable changed_;
  bool open_ = true;
  bool waiting_ = false;
  int refusals_ = 0;
  std::vector<ValueMap> persisted_;
  std::vector<std::string> refused_;
};

struct GatedStore {
  GatedMedium* medium = new GatedMedium;
  BackgroundStore store{std::unique_ptr<SavingStore>(medium)};
};

TEST(BackgroundStore, SavesMadeWhileOneIsWrittenAreFoldedIntoOneWithTheNewestValues) {
  GatedStore s;
  s.medium->close();
  s.store.write("level", 1);
  s.store.save();
  s.medium->waitForAWriteAtTheGate();
  // The game goes on while the first save waits on the disk.
  for (int level = 2; level <= 5; ++level) {
    s.store.write("level", level);
    s.store.write("other", 10 * level);
    s.store.save();
    EXPECT_EQ(s.store.read("level"), level);
  }
  s.medium->open();
  s.store.flush();
  const std::vector<ValueMap> expected{{{"level", 1}}, {{"level", 5}, {"other", 50}}};
  EXPECT_EQ(s.medium->persisted(), expected);
  s.store.save();  // nothing changed since: nothing more is written
  s.store.flush();
  EXPECT_EQ(s.medium->persisted().size(), 2U);
}

TEST(BackgroundStore, ARefusedSaveSaysWhyAndIsTriedAgainAtTheNextChange) {
  GatedStore s;
  s.medium->refuseNext(1);
  s.medium->close();
  s.store.write("musicOn", 1);
  s.store.save();
  s.medium->waitForAWriteAtTheGate();  // this one will be refused
  s.store.write("soundOn", 1);
  s.store.save();
  s.medium->open();
  s.store.flush();
  EXPECT_EQ(s.medium->refusals(), std::vector<std::string>{"the disk is full"});
  const std::vector<ValueMap> expected{{{"musicOn", 1}, {"soundOn", 1}}};
  EXPECT_EQ(s.medium->persisted(), expected);
}

TEST(BackgroundStore, AFlushTriesARefusedSaveAgain) {
  GatedStore s;
  s.medium->refuseNext(1);
  s.store.write("musicOn", 1);
  s.store.flush();
  EXPECT_EQ(s.medium->refusals(), std::vector<std::string>{"the disk is full"});
  EXPECT_TRUE(s.medium->persisted().empty());
  s.store.flush();  // the game is going: once more, with no change
  const std::vector<ValueMap> expected{{{"musicOn", 1}}};
  EXPECT_EQ(s.medium->persisted(), expected);
}

TEST(BackgroundStore, TheValuesLeftWhenTheStoreGoesAreOnDiskBeforeItIsGone) {
  testsupport::TempFolder dir;
  {
    BackgroundStore store{std::make_unique<FileStore>(dir.path(), WarningSink{})};
    store.write("btn_Hard", 1);
    store.save();
    store.write("btn_Hard", 0);
    store.write("btn_Easy", 1);  // never saved: quitting must keep it all the same
  }
  const FileStore reopened(dir.path(), WarningSink{});
  EXPECT_EQ(reopened.read("btn_Hard"), 0);
  EXPECT_EQ(reopened.read("btn_Easy"), 1);
}

// The game saves as fast as it can while another thread reads the file over
// and over: every read finds a whole file whose values only move forward,
// and the last values are the ones on disk once the store is gone.
TEST(BackgroundStore, TheFileIsWholeAtEveryMomentAndTheLastSaveIsKept) {
  testsupport::TempFolder dir;
  const std::filesystem::path file = dir.path() / FileStore::kFileName;
  constexpr int kSaves = 300;
  std::atomic<bool> saving{true};
  std::string fault;
  int reads = 0;
  std::thread reader;
  WarningLog warnings;
  {
    BackgroundStore store{std::make_unique<FileStore>(dir.path(), warnings.sink())};
    store.write("count", 1);
    store.flush();
    reader = std::thread([&] {
      int last = 0;
      do {
        const std::string bytes = testsupport::readBytes(file);
        const ParsedSettings parsed = parseSettings(bytes);
        const auto count = parsed.values.find("count");
        if (!parsed.clean || count == parsed.values.end() || count->second < last) {
          fault = bytes;
          return;
        }
        last = count->second;
        ++reads;
      } while (saving.load());
    });
    for (int i = 2; i <= kSaves; ++i) {
      store.write("count", i);
      store.write("key" + std::to_string(i % 7), i);
      store.save();
      if (i % 10 == 0) store.flush();  // now and then a save the disk must finish
    }
  }
  saving = false;
  reader.join();
  EXPECT_EQ(fault, "") << "a read found the file cut or going back";
  EXPECT_GT(reads, 0);
  WarningLog reopenWarnings;
  const FileStore reopened(dir.path(), reopenWarnings.sink());
  EXPECT_EQ(reopened.read("count"), kSaves);
  for (int k = 0; k < 7; ++k) {
    const int last = kSaves - ((kSaves - k) % 7);
    EXPECT_EQ(reopened.read("key" + std::to_string(k)), last) << k;
  }
  EXPECT_TRUE(warnings.lines.empty() && reopenWarnings.lines.empty());
  EXPECT_TRUE(namesStartingWith(dir.path(), FileStore::kTempPrefix).empty());
}

}  // namespace
}  // namespace ms::settings
