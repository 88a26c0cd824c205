#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/result.hpp"

// The few POSIX file operations the file store needs, each reporting failure
// as a readable reason instead of throwing.
namespace ms::settings::posix {

// Human-readable text for an errno value.
std::string errorText(int error);

// What a file of that st_mode is, when it is not a regular file: "a
// directory", "a named pipe", "a socket", "a device".
std::string describeFileType(mode_t mode);

// What a path was found to hold.
struct FoundFile {
  enum class Kind { kMissing, kRegular, kNotRegular };
  Kind kind = Kind::kMissing;
  std::string bytes;        // kRegular only; at most the byte limit
  bool truncated = false;   // the file held more than the byte limit
  std::uintmax_t size = 0;  // kRegular: the file's size when it was opened
  std::string what;         // kNotRegular: "a directory" ...
};

// A regular file open for reading; the descriptor closes when this goes.
class ReadableFile {
 public:
  ReadableFile(int fd, std::uintmax_t size) : fd_(fd), size_(size) {}
  ReadableFile(ReadableFile&& other) noexcept;
  ReadableFile& operator=(ReadableFile&&) = delete;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
  ~ReadableFile();

  int fd() const { return fd_; }
  std::uintmax_t size() const { return size_; }
  // The descriptor is the caller's from now on.
  int release();

 private:
  int fd_;
  std::uintmax_t size_;
};

// Opens `path` for reading when it is a regular file (or a link to one).
// Never blocks in open() on a named pipe or device. Fails, saying what the
// path holds ("no such file", "a named pipe", ...), for anything else.
[[nodiscard]] Result<ReadableFile> openRegularFile(const std::filesystem::path& path);

// Never blocks on a FIFO or device and never reads past maxBytes. Fails, with
// the reason, when the path cannot be opened or read.
[[nodiscard]] Result<FoundFile> readRegularFile(const std::filesystem::path& path,
                                                std::size_t maxBytes);

// Writes `bytes` to a temporary file beside `target`, flushes and fsyncs it,
// renames it over `target` and fsyncs the folder. The new file keeps the
// permission bits of the one it replaces; a first one is its owner's alone
// (0600). On failure the temporary file is gone and `target` is as it was.
[[nodiscard]] Result<> replaceFileAtomically(const std::filesystem::path& target,
                                             const std::filesystem::path& tempPath,
                                             std::string_view bytes);

}  // namespace ms::settings::posix
