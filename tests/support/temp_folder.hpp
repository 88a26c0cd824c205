#pragma once
#include <filesystem>
#include <string_view>

namespace ms::testsupport {

// A fresh folder of the test's own under the system's temporary folder
// (`prefix` and a unique ending), removed with everything in it when this
// goes, even where the test took away its own write permission on it.
// MS_E2E_KEEP=1 keeps it, with the traces and output in it, for a look
// afterwards.
class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "ms-test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ms::testsupport
