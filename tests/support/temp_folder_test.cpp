// The temporary folder every test that writes files uses: one of its own,
// and nothing left behind, however the test left it.
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ms::testsupport {
namespace {

namespace fs = std::filesystem;

TEST(TempFolder, EachIsANewEmptyFolderOfItsOwn) {
  const TempFolder first("ms-support");
  const TempFolder second("ms-support");
  EXPECT_NE(first.path(), second.path());
  for (const TempFolder* folder : {&first, &second}) {
    EXPECT_TRUE(fs::is_directory(folder->path()));
    EXPECT_TRUE(fs::is_empty(folder->path()));
    EXPECT_EQ(folder->path().parent_path(), fs::temp_directory_path());
    EXPECT_TRUE(folder->path().filename().string().starts_with("ms-support-"));
  }
}

TEST(TempFolder, GoesWithEverythingInItEvenWhenMadeReadOnly) {
  fs::path kept;
  {
    const TempFolder folder;
    kept = folder.path();
    fs::create_directories(kept / "inner");
    std::ofstream(kept / "inner" / "file") << "bytes";
    std::ofstream(kept / "file") << "bytes";
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
}  // namespace ms::testsupport
