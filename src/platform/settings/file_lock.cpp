#include "platform/settings/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/settings/posix_file.hpp"
#include "platform/settings/printable.hpp"

namespace ms::settings::posix {

FileLock::FileLock(const std::filesystem::path& lockFile) {
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  int error = fd < 0 ? errno : 0;
  // flock needs no write access: a lock file made by another user still serves.
  if (fd < 0 && error == EACCES) {
    fd = ::open(lockFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // No lock file to borrow: the cause is still the permission refused.
    if (fd < 0 && errno != ENOENT) error = errno;
  }
  if (fd < 0) {
    error_ = "cannot create the lock file " + printablePath(lockFile) + ": " + errorText(error);
    return;
  }
  // Waits for another game's save to end: a save holds the lock for a few
  // milliseconds, and the kernel hands it on fairly, where polling would
  // starve a game whose partner saves back to back.
  while (::flock(fd, LOCK_EX) != 0) {
    error = errno;
    if (error == EINTR) continue;
    error_ = "cannot lock " + printablePath(lockFile) + ": " + errorText(error);
    ::close(fd);
    return;
  }
  fd_ = fd;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace ms::settings::posix
