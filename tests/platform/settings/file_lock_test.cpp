#include "platform/settings/file_lock.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "platform/progress/in_child.hpp"
#include "support/temp_folder.hpp"

namespace ms::settings {
namespace {

// A folder the player may not write, with no lock file in it yet: the lock
// cannot be had, and the warning names the permission refused (not the
// missing file the read-only second try then finds).
TEST(SettingsFileLock, AFolderThePlayerCannotWriteIsNamedAsTheCause) {
  testsupport::TempFolder dir;
  ::chmod(dir.path().c_str(), 0755);
  const std::string error = test::inChild([&] {
    if (!test::actAsPlayer()) return std::string("cannot drop root");
    ::chmod(dir.path().c_str(), 0555);
    const posix::FileLock lock(dir.path() / "settings.lock");
    return lock.held() ? std::string("held") : lock.error();
  });
  EXPECT_NE(error.find(std::strerror(EACCES)), std::string::npos) << error;
}

}  // namespace
}  // namespace ms::settings
