#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/settings/settings_store.hpp"
#include "platform/settings/value_table.hpp"

namespace ms::settings {

// The game's settings on disk: `settings.txt` in the user's data folder.
//
// Opening never fails: a missing folder is created; a file that is unreadable,
// not a regular file or not fully understood is moved aside as
// `settings.bad-<YYYYmmdd-HHMMSS>` (one warning), keeping every value it held.
// Saves replace the file atomically and only when a value changed. When the
// disk refuses, the values stay in memory and the store warns once, then tries
// again after the next change and at flush().
class FileStore final : public SettingsStore {
 public:
  // Gives the time used to name a moved-aside file; the wall clock by default.
  using Clock = std::function<std::time_t()>;

  static constexpr std::string_view kFileName = "settings.txt";
  static constexpr std::string_view kTempPrefix = "settings.txt.tmp-";
  // Far beyond any real settings file; stops a stray huge file eating memory.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  FileStore(std::filesystem::path folder, WarningSink warn, Clock clock = {});
  // One owner: the destructor flushes, so a copy would write the file twice.
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;
  ~FileStore() override;

  int read(std::string_view key) const override;
  void write(std::string_view key, int value) override;
  void save() override;
  // Saves if anything changed, retrying even after a failed save. Called at quit.
  void flush();

  // Completed replacements of the file on disk.
  std::uint64_t fileWrites() const { return fileWrites_; }
  // False when the folder could not be used or a bad file could not be moved
  // aside: the values then last only until the game quits.
  bool persistent() const { return !memoryOnly_; }
  const std::filesystem::path& filePath() const { return file_; }

 private:
  bool prepareFolder();
  void removeLeftoverTempFiles() const;
  void loadFile();
  void setAside(const std::string& problem, ValueMap keptValues);
  void attemptSave();
  void warn(const std::string& message) const;

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::filesystem::path tempFile_;
  WarningSink warn_;
  Clock clock_;
  ValueTable table_;
  std::set<std::string, std::less<>> warnedKeys_;
  std::string lastSaveError_;  // the failure warned about last; empty after a good save
  bool memoryOnly_ = false;
  bool waitForChange_ = false;  // the last save failed; do not retry every frame
  std::uint64_t fileWrites_ = 0;
};

}  // namespace ms::settings
