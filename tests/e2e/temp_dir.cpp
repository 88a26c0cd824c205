#include "e2e/temp_dir.hpp"

#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ms::e2e {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ms-e2e-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  // MS_E2E_KEEP=1 keeps each run's trace and output for a look afterwards.
  if (const char* keep = std::getenv("MS_E2E_KEEP"); keep && std::string(keep) == "1") return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace ms::e2e
