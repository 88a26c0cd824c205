#pragma once

#include <filesystem>
#include <string>

namespace ms::settings::posix {

// An advisory lock (flock) on a lock file that every game on one data folder
// shares. Held by one game from the re-read of the settings file to the rename
// of its new version; the kernel drops it when the holder dies, so a killed
// game never leaves the folder locked.
class FileLock {
 public:
  // Creates the lock file if needed and waits for the lock. Not held, with
  // `error` saying why, when the lock file cannot be had.
  explicit FileLock(const std::filesystem::path& lockFile);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  bool held() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace ms::settings::posix
