#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/base/result.hpp"
#include "platform/settings/saving_store.hpp"
#include "platform/settings/settings_format.hpp"

namespace ms::settings {

// The game's settings on disk: `settings.txt` in the user's data folder.
//
// Opening never fails: a missing folder is created; a file that is unreadable,
// not a regular file or not fully understood is moved aside as
// `settings.bad-<YYYYmmdd-HHMMSS>` (one warning) and what it held that could be
// read goes to a fresh file at once. Saves replace the file atomically and
// only when a value changed. Several games may share one folder: a save takes
// `settings.lock`, re-reads the file and applies only the values this game
// changed since its last save, so no game undoes another's choices. When the
// disk refuses, the values stay in memory and the store warns once, then tries
// again after the next change and at flush().
class FileStore final : public SavingStore {
 public:
  // Gives the time used to name a moved-aside file; the wall clock by default.
  using Clock = std::function<std::time_t()>;
  // True for the game's own keys. A file at the size limit loses other keys
  // (left by another version, or planted) rather than one of these.
  using KeyFilter = std::function<bool(std::string_view)>;

  static constexpr std::string_view kFileName = "settings.txt";
  static constexpr std::string_view kTempPrefix = "settings.txt.tmp-";
  static constexpr std::string_view kLockName = "settings.lock";
  // Shared by the reader and the writer: a saved file always reads back.
  static constexpr std::size_t kMaxFileBytes = kMaxSettingsFileBytes;

  // `accepts` names the values a key may hold; a file holding another is
  // not fully understood (moved aside, the rest kept).
  FileStore(std::filesystem::path folder, WarningSink warn, Clock clock = {},
            KeyFilter isGameKey = {}, ValueCheck accepts = {});
  // One owner: the destructor flushes, so a copy would write the file twice.
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;
  ~FileStore() override;

  // flush() saves if anything changed, retrying even after a failed save:
  // called at quit.

  // Completed replacements of the file on disk.
  std::uint64_t fileWrites() const { return savesKept(); }
  // False when the folder could not be used or a bad file could not be moved
  // aside: the values then last only until the game quits.
  bool persistent() const { return keepsValues(); }
  const std::filesystem::path& filePath() const { return file_; }

 private:
  // What the settings file on disk holds now.
  struct DiskValues {
    // kOther: a folder, a pipe or a device sits at the file's name.
    enum class State { kMissing, kClean, kDamaged, kOther } state = State::kMissing;
    ValueMap values;      // what could be read
    std::string problem;  // kDamaged, kOther: what is wrong with it
  };

  bool prepareFolder();
  void removeLeftoverTempFiles() const;
  DiskValues readDisk() const;
  void loadFile();
  bool setAside(const std::string& problem, std::size_t keptCount);
  Result<> persist() override;
  void refused(const std::string& reason, bool again) override;
  void changed(std::string_view key) override;
  Result<> saveUnderLock();
  Result<> mergeWithDisk(ValueMap& merged);
  void keepWithinLimit(ValueMap& values);
  void warn(const std::string& message) const;

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::filesystem::path tempFile_;
  std::filesystem::path lockFile_;
  WarningSink warn_;
  Clock clock_;
  KeyFilter isGameKey_;
  ValueCheck accepts_;
  std::set<std::string, std::less<>> warnedKeys_;
  bool warnedOversize_ = false;
};

}  // namespace ms::settings
