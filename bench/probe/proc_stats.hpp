#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>

namespace ms::bench {

// CPU time a process has used, all its threads (audio mixing included), in
// nanoseconds from the scheduler's own account; 0 when it is gone.
std::uint64_t cpuNs(pid_t pid);
// Its peak resident memory so far (VmHWM), in KiB; 0 when it is gone.
long vmHwmKb(pid_t pid);
// Its resident memory now (VmRSS), in KiB; 0 when it is gone.
long vmRssKb(pid_t pid);
// Bytes it has caused to be written to storage so far, all its threads
// (write_bytes of /proc/PID/io: what reaches the disk, not what a write
// call asked for); -1 when it is gone.
long long writeBytes(pid_t pid);

// Counts what happens to the files of one folder (inotify), so disk writes
// are seen from outside the game without slowing it down.
class FolderWatch {
 public:
  struct Counts {
    long modified = 0;  // write calls that changed a file (the kernel may merge repeats)
    long replaced = 0;  // files renamed into place (one atomic save each)
  };
  explicit FolderWatch(const std::filesystem::path& folder);
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  ~FolderWatch();
  bool ok() const { return fd_ >= 0; }
  // Everything since the last take().
  Counts take();

 private:
  int fd_ = -1;
};

}  // namespace ms::bench
