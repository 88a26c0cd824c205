#include "platform/settings/posix_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/settings/printable.hpp"

namespace ms::settings::posix {
namespace {

// Closes the descriptor on every path out of a function.
class UniqueFd {
 public:
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.take()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = other.take();
    }
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closing can report a late write error, so callers that wrote check it.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }
  int take() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Returns 0 or the errno of the failed read.
int readUpTo(int fd, std::size_t maxBytes, std::string& bytes) {
  char buffer[4096];
  while (bytes.size() < maxBytes) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return 0;
}

// A path opened for reading when it holds a regular file; otherwise what it
// holds, or the errno of a failed open (ENOENT is "missing", not an error).
struct Opened {
  UniqueFd fd{-1};
  FoundFile::Kind kind = FoundFile::Kind::kMissing;
  std::uintmax_t size = 0;
  std::string what;
  int error = 0;
};

Opened openIfRegular(const std::filesystem::path& path) {
  Opened out;
  // O_NONBLOCK so a named pipe cannot hang the game in open(); taken off
  // again once the descriptor is known to be a file's.
  out.fd = UniqueFd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!out.fd.valid()) {
    const int error = errno;
    if (error == ENXIO) {
      out.kind = FoundFile::Kind::kNotRegular;
      out.what = "a socket or device";
    } else if (error != ENOENT) {
      out.error = error;
    }
    return out;
  }
  struct stat info {};
  if (::fstat(out.fd.get(), &info) != 0) {
    out.error = errno;
    return out;
  }
  if (!S_ISREG(info.st_mode)) {
    out.kind = FoundFile::Kind::kNotRegular;
    out.what = describeFileType(info.st_mode);
    return out;
  }
  const int flags = ::fcntl(out.fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(out.fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    out.error = errno;
    return out;
  }
  out.kind = FoundFile::Kind::kRegular;
  out.size = static_cast<std::uintmax_t>(info.st_size);
  return out;
}

int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// The rename is only durable once the folder entry is on disk. Some file
// systems refuse fsync on folders; the new file is in place either way.
void syncFolder(const std::filesystem::path& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

Failure failure(std::string_view action, const std::filesystem::path& path, int error) {
  return fail(std::string(action) + " " + printablePath(path) + ": " + errorText(error));
}

// The permission bits of the file a save replaces, so a file the user made
// private (0600) or shared (0644) stays so; nothing for a first save.
std::optional<mode_t> permissionsOf(const std::filesystem::path& target) {
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return info.st_mode & 07777;
}

// Everything up to and including the fsync of the temporary file.
Result<> writeTempFile(const std::filesystem::path& tempPath, std::string_view bytes,
                       std::optional<mode_t> mode) {
  // A leftover from an earlier save of this process id; if it cannot go, the
  // exclusive create below reports why.
  ::unlink(tempPath.c_str());
  // O_EXCL: never write through something planted at the temporary name.
  // Created private (a first save stays so: the settings are the child's)
  // and widened after to what the old file had: the umask must not change
  // kept bits.
  UniqueFd fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
  int error = fd.valid() ? 0 : errno;
  if (error != 0) return failure("cannot create", tempPath, error);
  if (mode && ::fchmod(fd.get(), *mode) != 0)
    return failure("cannot set the mode of", tempPath, errno);
  if ((error = writeAll(fd.get(), bytes)) != 0) return failure("cannot write", tempPath, error);
  if (::fsync(fd.get()) != 0) return failure("cannot flush", tempPath, errno);
  if (fd.close() != 0) return failure("cannot close", tempPath, errno);
  return {};
}

}  // namespace

std::string errorText(int error) {
  return std::strerror(error);
}

std::string describeFileType(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

int ReadableFile::release() {
  return std::exchange(fd_, -1);
}

Result<ReadableFile> openRegularFile(const std::filesystem::path& path) {
  Opened opened = openIfRegular(path);
  if (opened.kind == FoundFile::Kind::kRegular) return ReadableFile(opened.fd.take(), opened.size);
  if (opened.kind == FoundFile::Kind::kNotRegular) return fail(opened.what);
  return fail(errorText(opened.error != 0 ? opened.error : ENOENT));
}

Result<FoundFile> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  Opened opened = openIfRegular(path);
  FoundFile found;
  found.kind = opened.kind;
  if (opened.error != 0) return fail(errorText(opened.error));
  if (opened.kind == FoundFile::Kind::kNotRegular) found.what = std::move(opened.what);
  if (opened.kind != FoundFile::Kind::kRegular) return found;
  // One byte past the limit tells a file of exactly maxBytes from a longer one.
  std::string bytes;
  if (const int error = readUpTo(opened.fd.get(), maxBytes + 1, bytes)) {
    return fail(errorText(error));
  }
  found.size = opened.size;
  found.truncated = bytes.size() > maxBytes;
  if (found.truncated) bytes.resize(maxBytes);
  found.bytes = std::move(bytes);
  return found;
}

Result<> replaceFileAtomically(const std::filesystem::path& target,
                               const std::filesystem::path& tempPath, std::string_view bytes) {
  Result<> written = writeTempFile(tempPath, bytes, permissionsOf(target));
  if (written && ::rename(tempPath.c_str(), target.c_str()) != 0) {
    const int renameError = errno;
    written = failure("cannot rename " + printablePath(tempPath) + " over", target, renameError);
  }
  if (!written) {
    ::unlink(tempPath.c_str());
    return written;
  }
  syncFolder(target.parent_path());
  return {};
}

}  // namespace ms::settings::posix
