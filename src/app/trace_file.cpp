#include "app/trace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/settings/posix_file.hpp"
#include "platform/settings/printable.hpp"

namespace ms::app {
namespace {

// A regular file, or what a reader is already waiting on: a pipe (the
// game's standard output piped to a tool, `--trace /dev/stdout`) or a
// terminal. Not a folder, nor a device such as /dev/full that swallows it.
bool takesATrace(int fd, const struct stat& info) {
  if (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) return true;
  return S_ISCHR(info.st_mode) && ::isatty(fd) == 1;
}

}  // namespace

Result<std::unique_ptr<TraceFile>> TraceFile::open(const std::string& path) {
  const std::string named = "cannot write the trace file " + settings::printable(path);
  // Not truncated yet, and without blocking: first the descriptor must be
  // known to be one a trace can go to.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    // ENXIO: a named pipe no one reads, which open() would otherwise wait on.
    if (errno == ENXIO) return ms::fail(named + ": it is a named pipe that no one reads");
    return ms::fail(named + " (" + std::strerror(errno) + ")");
  }
  std::unique_ptr<TraceFile> file(new TraceFile(fd));
  struct stat info {};
  if (::fstat(fd, &info) != 0) return ms::fail(named + " (" + std::strerror(errno) + ")");
  if (!takesATrace(fd, info)) {
    return ms::fail(named + ": it is " + settings::posix::describeFileType(info.st_mode) +
                    ", not a file");
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
      (S_ISREG(info.st_mode) && ::ftruncate(fd, 0) != 0)) {
    return ms::fail(named + " (" + std::strerror(errno) + ")");
  }
  return file;
}

TraceFile::TraceFile(int fd) : std::ostream(nullptr) {
  buffer_.fd = fd;
  rdbuf(&buffer_);
}

TraceFile::~TraceFile() {
  buffer_.drain();
  if (buffer_.fd >= 0) ::close(buffer_.fd);
}

TraceFile::Buffer::Buffer() {
  setp(bytes.data(), bytes.data() + bytes.size());
}

bool TraceFile::Buffer::drain() {
  const char* from = pbase();
  while (failure.empty() && from < pptr()) {
    const ssize_t written = ::write(fd, from, static_cast<std::size_t>(pptr() - from));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      failure = std::strerror(errno);
    } else if (written == 0) {
      failure = "nothing could be written";
    } else {
      from += written;
    }
  }
  setp(bytes.data(), bytes.data() + bytes.size());
  return failure.empty();
}

int TraceFile::Buffer::overflow(int c) {
  if (!drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int TraceFile::Buffer::sync() {
  return drain() ? 0 : -1;
}

}  // namespace ms::app
