/*
 * Reads a process's CPU, memory and disk counters from the text files under /proc, and counts
 * changes in a folder through inotify. The readings are running totals or momentary values, so a
 * caller takes one before and one after a stretch and subtracts; FolderWatch instead queues events
 * from its construction on, and take() empties that queue.
 */
#include "proc_stats.hpp"

#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

namespace ms::bench {

std::uint64_t cpuNs(pid_t pid) {
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::uint64_t total = 0;
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
    std::ifstream in(task.path() / "schedstat");
    std::uint64_t onCpu = 0;
    // The first number in schedstat is the time spent on a CPU; a thread that ended after the
    // listing fails to read and adds nothing.
    if (in >> onCpu) total += onCpu;
  }
  return total;
}

namespace {
long statusKb(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    // Matches only at the line's start; stol skips the padding and stops at the unit, so "VmHWM:
    // 51234 kB" gives 51234.
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
  }
  return 0;
}
}  // namespace

long vmHwmKb(pid_t pid) {
  return statusKb(pid, "VmHWM:");
}

long vmRssKb(pid_t pid) {
  return statusKb(pid, "VmRSS:");
}

long long writeBytes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/io");
  std::string line;
  while (std::getline(in, line)) {
    // Matching at position 0 keeps out the cancelled_write_bytes line, which contains the same
    // text further in.
    if (line.rfind("write_bytes:", 0) == 0) return std::stoll(line.substr(12));
  }
  return -1;
}

FolderWatch::FolderWatch(const std::filesystem::path& folder) {
  // Non-blocking, so that take() returns once the queue is empty instead of waiting for the next
  // event.
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return;
  if (inotify_add_watch(fd_, folder.c_str(), IN_MODIFY | IN_MOVED_TO) < 0) {
    close(fd_);
    fd_ = -1;
  }
}

FolderWatch::~FolderWatch() {
  if (fd_ >= 0) close(fd_);
}

FolderWatch::Counts FolderWatch::take() {
  Counts counts;
  alignas(inotify_event) char buffer[8192];
  for (;;) {
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    if (got <= 0) return counts;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->mask & IN_MODIFY) ++counts.modified;
      if (event->mask & IN_MOVED_TO) ++counts.replaced;
      // Events vary in size: a fixed header, then len bytes of padded file name.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

}  // namespace ms::bench
