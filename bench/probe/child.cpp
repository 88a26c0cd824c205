/*
 * Runs a program with its stdout on a pipe, reads that pipe line by line against deadlines, and
 * collects the exit status and peak memory. start sets pid_ and out_, and readLine fills buffer_
 * and notes scene lines with their time. stop and wait both end in reap, which clears pid_ once
 * the program is gone, so a second call returns -1. While it waits, reap drains stdout through
 * readLine and drops what it reads, except the noted scene lines.
 */
#include "child.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace ms::bench {

std::uint64_t monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::uint64_t>(t.tv_sec) * 1000000000u + static_cast<std::uint64_t>(t.tv_nsec);
}

double seconds(std::uint64_t fromNs, std::uint64_t toNs) {
  return static_cast<double>(toNs - fromNs) / 1e9;
}

Child::~Child() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    reap(5.0);
  }
  if (out_ >= 0) close(out_);
}

bool Child::start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  const std::string& stderrPath, std::string& error) {
  int fds[2];
  // Both pipe ends close at exec; the copy that dup2 makes on stdout does not carry the flag and
  // stays open.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  startNs_ = monotonicNs();
  pid_ = fork();
  if (pid_ == 0) {
    dup2(fds[1], STDOUT_FILENO);
    const int err = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (err >= 0) dup2(err, STDERR_FILENO);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    execvp(args[0], args.data());
    std::fprintf(stderr, "ms-bench-probe: cannot run %s: %s\n", args[0], std::strerror(errno));
    // _exit skips the exit handlers and buffered output that fork copied from the parent.
    _exit(127);
  }
  // While the parent held a write end, its reads would never see end of file.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    error = std::string("fork: ") + std::strerror(errno);
    return false;
  }
  out_ = fds[0];
  return true;
}

std::optional<std::string> Child::readLine(double secs) {
  const std::uint64_t deadline = monotonicNs() + static_cast<std::uint64_t>(secs * 1e9);
  for (;;) {
    // One read can bring several lines, so the buffer is used up before polling again. An
    // unfinished last line is not returned at end of file.
    if (const auto newline = buffer_.find('\n'); newline != std::string::npos) {
      std::string line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      if (line.find("\"event\":\"scene\"") != std::string::npos) {
        scenes_.push_back({monotonicNs(), line});
      }
      return line;
    }
    const std::uint64_t now = monotonicNs();
    if (out_ < 0 || now >= deadline) return std::nullopt;
    pollfd p{out_, POLLIN, 0};
    // Rounded up, so that a remainder under 1 ms waits 1 ms rather than spinning with a timeout of
    // 0.
    const int ready = poll(&p, 1, static_cast<int>((deadline - now) / 1000000u) + 1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char chunk[4096];
    const ssize_t got = read(out_, chunk, sizeof chunk);
    if (got <= 0) {
      close(out_);
      out_ = -1;
      return std::nullopt;
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
}

bool Child::waitForLine(const std::string& part, double secs) {
  const std::uint64_t deadline = monotonicNs() + static_cast<std::uint64_t>(secs * 1e9);
  for (;;) {
    const std::uint64_t now = monotonicNs();
    if (now >= deadline) return false;
    const auto line = readLine(seconds(now, deadline));
    if (!line) return false;
    if (line->find(part) != std::string::npos) return true;
  }
}

int Child::reap(double secs) {
  const std::uint64_t deadline = monotonicNs() + static_cast<std::uint64_t>(secs * 1e9);
  for (;;) {
    int status = 0;
    rusage usage{};
    const pid_t done = wait4(pid_, &status, WNOHANG, &usage);
    if (done == pid_) {
      pid_ = -1;
      maxRssKb_ = usage.ru_maxrss;
      // A death by signal follows the shell's convention: SIGTERM, 15, gives 143.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (done < 0 && errno != EINTR) return -1;
    if (monotonicNs() >= deadline) {
      kill(pid_, SIGKILL);
      // waitpid reports no usage, so maxRssKb_ keeps its earlier value after this forced kill.
      waitpid(pid_, &status, 0);
      pid_ = -1;
      return 128 + SIGKILL;
    }
    // Keep its stdout flowing so it never blocks on a full pipe while ending.
    if (out_ < 0) {
      usleep(5000);
    } else {
      while (readLine(0.005)) {
      }
    }
  }
}

int Child::stop(double grace) {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  return reap(grace);
}

int Child::wait(double secs) {
  if (pid_ <= 0) return -1;
  return reap(secs);
}

}  // namespace ms::bench
