/*
 * Makes saves fail in three ways and checks that the store warns once, keeps its values in memory
 * and gets them onto disk later. The fixture opens a store on a file that already holds alpha=1
 * and only then injects the fault, so opening succeeds and the save is what fails. Each test saves
 * into the fault, repairs it and triggers another attempt: a new change in one test, a flush or
 * destruction in the other.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "platform/settings/file_store.hpp"
#include "platform/settings/settings_format.hpp"
#include "platform/settings/settings_test_support.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::settings {
namespace {

namespace fs = std::filesystem;
using testing::namesStartingWith;
using testing::WarningLog;
using testsupport::readBytes;
using testsupport::TempFolder;

// Limits the size of files this process may write, as a full disk would, and
// works for root too. SIGXFSZ is ignored so the write fails instead of killing us.
class FileSizeLimit {
 public:
  void apply(rlim_t bytes) {
    // A second call must not read the lowered limit into saved_, or lift() could not bring the
    // first one back.
    if (active_) return;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // Only the soft limit drops: a process without privileges may raise it again up to the hard
    // limit, but could not undo a lowered hard limit.
    limited.rlim_cur = bytes;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    active_ = true;
  }
  void lift() {
    if (!active_) return;
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    // Restored after the limit, so that no write can meet the low limit while SIGXFSZ has its
    // default action, which ends the process.
    std::signal(SIGXFSZ, previousHandler_);
    active_ = false;
  }
  ~FileSizeLimit() { lift(); }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
  bool active_ = false;
};

struct Fault {
  const char* name;
  std::function<void(const fs::path& folder, FileSizeLimit& limit)> inject;
  std::function<void(const fs::path& folder, FileSizeLimit& limit)> repair;
  const char* problem;  // a piece of the warning
};

void PrintTo(const Fault& f, std::ostream* out) {
  *out << f.name;
}

// DiskFull allows 8 bytes, which the line alpha=1 with its newline fills by itself, so a file with
// the header in front cannot fit.
const Fault kFaults[] = {
    {"FolderReplacedByAFile",
     [](const fs::path& folder, FileSizeLimit&) {
       fs::remove_all(folder);
       testsupport::writeBytes(folder, "in the way");
     },
     [](const fs::path& folder, FileSizeLimit&) {
       fs::remove(folder);
       // The folder comes back empty, so the alpha=1 expected in the file later has to come from
       // the store's memory.
       fs::create_directory(folder);
     },
     "cannot create"},
    {"TargetIsABusyDirectory",
     [](const fs::path& folder, FileSizeLimit&) {
       fs::remove(folder / FileStore::kFileName);
       fs::create_directories(folder / FileStore::kFileName / "busy");
     },
     [](const fs::path& folder, FileSizeLimit&) { fs::remove_all(folder / FileStore::kFileName); },
     "cannot rename"},
    {"DiskFull", [](const fs::path&, FileSizeLimit& limit) { limit.apply(8); },
     [](const fs::path&, FileSizeLimit& limit) { limit.lift(); }, "cannot write"},
};

class SettingsFileStoreSaveFailure : public ::testing::TestWithParam<Fault> {
 protected:
  fs::path folder() const { return root_.path() / "data"; }
  fs::path file() const { return folder() / FileStore::kFileName; }

  // A store whose file already holds alpha=1, then the fault.
  std::unique_ptr<FileStore> openFaulty() {
    {
      FileStore first(folder(), log_.sink());
      first.write("alpha", 1);
    }
    auto store = std::make_unique<FileStore>(folder(), log_.sink());
    GetParam().inject(folder(), limit_);
    return store;
  }
  void repair() { GetParam().repair(folder(), limit_); }

  // Nothing half-written may remain, and an old file that is still there is whole.
  void expectNoDebris() const {
    if (!fs::is_directory(folder())) return;
    EXPECT_TRUE(namesStartingWith(folder(), FileStore::kTempPrefix).empty());
    if (fs::is_regular_file(file())) {
      EXPECT_EQ(readBytes(file()), serialiseSettings({{"alpha", 1}}));
    }
  }

  TempFolder root_;
  WarningLog log_;
  // Declared last and so destroyed first: a test that stops early still has the limit lifted
  // before log_ and root_ go.
  FileSizeLimit limit_;
};

TEST_P(SettingsFileStoreSaveFailure, WarnsOnceKeepsValuesAndRetriesAfterTheNextChange) {
  const std::unique_ptr<FileStore> store = openFaulty();
  store->write("beta", 2);
  store->save();
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_NE(log_.lines[0].find(GetParam().problem), std::string::npos) << log_.lines[0];
  EXPECT_NE(log_.lines[0].find(file().string()), std::string::npos) << log_.lines[0];
  EXPECT_EQ(store->read("beta"), 2);
  expectNoDebris();

  for (int frame = 0; frame < 60; ++frame) store->save();
  // beta is 2 in memory already, so this write is no change and permits no retry.
  store->write("beta", 2);
  store->save();
  EXPECT_EQ(log_.lines.size(), 1u) << "retried without a new change";

  store->write("gamma", 3);
  store->save();
  EXPECT_EQ(log_.lines.size(), 1u) << "the same failure again is not repeated";
  expectNoDebris();

  repair();
  // The repair alone triggers nothing: with no change since the last attempt, save() leaves the
  // file alone.
  store->save();
  EXPECT_EQ(store->fileWrites(), 0u) << "retried every frame";
  store->write("delta", 4);
  store->save();
  EXPECT_EQ(store->fileWrites(), 1u);
  EXPECT_EQ(readBytes(file()),
            serialiseSettings({{"alpha", 1}, {"beta", 2}, {"delta", 4}, {"gamma", 3}}));
  EXPECT_EQ(log_.lines.size(), 1u);
}

TEST_P(SettingsFileStoreSaveFailure, FlushAndTheDestructorRetryWithoutANewChange) {
  for (const bool byDestructor : {false, true}) {
    fs::remove_all(folder());
    std::unique_ptr<FileStore> store = openFaulty();
    // The values differ per round, so a file left by the first round cannot pass for the second's.
    store->write("beta", byDestructor ? 20 : 10);
    store->save();
    repair();
    if (byDestructor) {
      store.reset();
    } else {
      store->flush();
      EXPECT_EQ(store->fileWrites(), 1u);
    }
    EXPECT_EQ(readBytes(file()),
              serialiseSettings({{"alpha", 1}, {"beta", byDestructor ? 20 : 10}}))
        << (byDestructor ? "destructor" : "flush");
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsFileStoreSaveFailure, ::testing::ValuesIn(kFaults),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace ms::settings
