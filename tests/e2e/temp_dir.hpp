#pragma once
#include <filesystem>

namespace ms::e2e {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends (kept when MS_E2E_KEEP=1).
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ms::e2e
