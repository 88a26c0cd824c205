/*
 * Creates a uniquely named folder on construction and deletes its tree on destruction. Failing to
 * create it throws; errors while deleting are ignored.
 */
#include "support/temp_folder.hpp"

#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ms::testsupport {
namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view prefix) {
  // mkdtemp replaces the six X's in place, so `pattern` must be writable and afterwards holds the
  // real path.
  std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder like " + pattern);
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  if (const char* keep = std::getenv("MS_E2E_KEEP"); keep && std::string(keep) == "1") return;
  std::error_code ignored;
  // Removing entries needs write permission on the folder holding them.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

}  // namespace ms::testsupport
