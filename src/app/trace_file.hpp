#pragma once
#include <array>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "platform/base/result.hpp"

namespace ms::app {

// The --trace file. Opened only when the name is free or holds a regular
// file, or a pipe or terminal someone reads (`--trace /dev/stdout`): a named
// pipe no one reads would hang the game before it starts, a device such as
// /dev/full would swallow the trace without a word. Every write is checked,
// and the first failure is kept to be reported.
class TraceFile final : public std::ostream {
 public:
  // Fails, naming the file and saying why, when it may not or cannot be written.
  [[nodiscard]] static Result<std::unique_ptr<TraceFile>> open(const std::string& path);
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;
  ~TraceFile() override;

  // Why a write failed ("No space left on device"); empty while all went well.
  const std::string& failure() const { return buffer_.failure; }

 private:
  struct Buffer final : std::streambuf {
    int fd = -1;
    std::array<char, 4096> bytes{};
    std::string failure;
    Buffer();
    int overflow(int c) override;
    int sync() override;
    bool drain();
  };
  explicit TraceFile(int fd);

  Buffer buffer_;
};

}  // namespace ms::app
