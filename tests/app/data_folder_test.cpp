// Where the game keeps its settings when no --data-dir is given.
#include "app/data_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <optional>
#include <string>

#include "support/temp_folder.hpp"

namespace ms::app {
namespace {

namespace fs = std::filesystem;

struct EnvCase {
  const char* name;
  std::map<std::string, std::string> env;  // what is set; anything else is not
  const char* folder;
};

void PrintTo(const EnvCase& c, std::ostream* out) {
  *out << c.name;
}

const EnvCase kCases[] = {
    {"XdgDataHome", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/kid"}}, "/data/math-sprint"},
    {"NoXdgDataHome", {{"HOME", "/home/kid"}}, "/home/kid/.local/share/math-sprint"},
    // The XDG rules: an empty or relative XDG_DATA_HOME is ignored.
    {"EmptyXdgDataHome",
     {{"XDG_DATA_HOME", ""}, {"HOME", "/home/kid"}},
     "/home/kid/.local/share/math-sprint"},
    {"RelativeXdgDataHome",
     {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/kid"}},
     "/home/kid/.local/share/math-sprint"},
    {"DotRelativeXdgDataHome",
     {{"XDG_DATA_HOME", "./share"}, {"HOME", "/home/kid"}},
     "/home/kid/.local/share/math-sprint"},
};

class UserDataFolder : public ::testing::TestWithParam<EnvCase> {};

TEST_P(UserDataFolder, FollowsTheXdgRules) {
  const EnvCase& c = GetParam();
  const auto folder = userDataFolder([&](const char* name) -> const char* {
    const auto it = c.env.find(name);
    return it == c.env.end() ? nullptr : it->second.c_str();
  });
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder, fs::path(c.folder));
}

INSTANTIATE_TEST_SUITE_P(Environments, UserDataFolder, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Without a usable HOME the account's home folder serves: never the file
// system's root or the folder the game was started in.
TEST(UserDataFolderWithoutHome, IsBelowTheAccountsHomeFolder) {
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
    const auto folder = userDataFolder([&](const char* name) -> const char* {
      return std::string_view(name) == "HOME" ? home : nullptr;
    });
    if (!folder) continue;  // an account without a home folder: nothing to use
    EXPECT_TRUE(folder->is_absolute()) << *folder;
    EXPECT_NE(folder->parent_path(), fs::path("/.local/share")) << *folder;
    EXPECT_EQ(folder->filename(), "math-sprint");
  }
}

TEST(MakePrivateFolders, MakesEveryMissingFolderForItsOwnerOnly) {
  testsupport::TempFolder temp;
  const fs::path folder = temp.path() / "share" / "math-sprint";
  makePrivateFolders(folder);
  for (const fs::path& made : {folder.parent_path(), folder}) {
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
}

}  // namespace
}  // namespace ms::app
