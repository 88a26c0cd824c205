#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/result.hpp"

// The few POSIX file operations the file store needs, each reporting failure
// as a readable reason instead of throwing.
namespace ms::settings::posix {

// Human-readable text for an errno value.
std::string errorText(int error);

// What a path was found to hold.
struct FoundFile {
  enum class Kind { kMissing, kRegular, kNotRegular };
  Kind kind = Kind::kMissing;
  std::string bytes;       // kRegular only; at most the byte limit
  bool truncated = false;  // the file held more than the byte limit
  std::string what;        // kNotRegular: "a directory" ...
};

// Never blocks on a FIFO or device and never reads past maxBytes. Fails, with
// the reason, when the path cannot be opened or read.
[[nodiscard]] Result<FoundFile> readRegularFile(const std::filesystem::path& path,
                                                std::size_t maxBytes);

// Writes `bytes` to a temporary file beside `target`, flushes and fsyncs it,
// renames it over `target` and fsyncs the folder. The new file keeps the
// permission bits of the one it replaces. On failure the temporary file is
// gone and `target` is as it was.
[[nodiscard]] Result<> replaceFileAtomically(const std::filesystem::path& target,
                                             const std::filesystem::path& tempPath,
                                             std::string_view bytes);

}  // namespace ms::settings::posix
