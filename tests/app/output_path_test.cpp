// Which files the game agrees to write for an export or a trace.
#include "app/output_path.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "support/temp_folder.hpp"

namespace ms::app {
namespace {

namespace fs = std::filesystem;

// One path a player could name and the answer expected for it. `target` runs inside the test, once
// the data folder holds a book and a settings file, so a case can link to them.
struct OutputCase {
  const char* name;
  // Makes what the case needs under `root` (the data folder is root/data)
  // and gives the path the player names.
  std::function<fs::path(const fs::path& root)> target;
  const char* refusal;  // what the message says; null when the path may be written
};

// GoogleTest finds this by its name and signature and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const OutputCase& c, std::ostream* out) {
  *out << c.name;
}

// The temporary stream closes at the end of the statement, so the file is complete on return. The
// folder must exist already; a failed open goes unreported.
void touch(const fs::path& path) {
  std::ofstream(path) << "kept\n";
}

// Only the book and the first settings file are really made. The log, the moved book and the
// child's settings do not exist, so they must be refused by their path alone.
const OutputCase kCases[] = {
    {"TheBook", [](const fs::path& r) { return r / "data" / "progress.sqlite3"; }, "own files"},
    {"TheSettings", [](const fs::path& r) { return r / "data" / "settings.txt"; }, "own files"},
    {"AChildsSettings", [](const fs::path& r) { return r / "data" / "child-2" / "settings.txt"; },
     "own files"},
    {"TheBooksLog", [](const fs::path& r) { return r / "data" / "progress.sqlite3-wal"; },
     "own files"},
    {"ABookMovedAside",
     [](const fs::path& r) { return r / "data" / "progress.bad-20260101-101010.sqlite3"; },
     "own files"},
    {"TheBookByDotDot",
     [](const fs::path& r) { return r / "data" / ".." / "data" / "progress.sqlite3"; },
     "own files"},
    {"ALinkToTheBook",
     [](const fs::path& r) {
       // The link has a harmless name outside the data folder, so only following it reveals the
       // book.
       fs::create_symlink(r / "data" / "progress.sqlite3", r / "link.csv");
       return r / "link.csv";
     },
     "own files"},
    {"ALinkToTheDataFolder",
     [](const fs::path& r) {
       // Here a folder on the way is the link: root/folder/settings.txt leads to
       // root/data/settings.txt.
       fs::create_directory_symlink(r / "data", r / "folder");
       return r / "folder" / "settings.txt";
     },
     "own files"},
    {"AHardLinkToTheSettings",
     [](const fs::path& r) {
       // A hard link has no target to follow. It is a second name for the same file, so comparing
       // resolved paths cannot find it; the file's identity must be compared.
       fs::create_hard_link(r / "data" / "settings.txt", r / "copy.csv");
       return r / "copy.csv";
     },
     "own files"},
    {"AFolder", [](const fs::path& r) { return r / "data"; }, "not a regular file"},
    {"AFifo",
     [](const fs::path& r) {
       ::mkfifo((r / "pipe").c_str(), 0600);
       // Opening a pipe for writing normally waits for a reader, so a check that did so would hang
       // here.
       return r / "pipe";
     },
     "not a regular file"},
    {"ADevice", [](const fs::path&) { return fs::path("/dev/null"); }, "not a regular file"},
    {"ANewFile", [](const fs::path& r) { return r / "progress.csv"; }, nullptr},
    {"AnOldExport",
     [](const fs::path& r) {
       touch(r / "old.csv");
       return r / "old.csv";
     },
     nullptr},
    {"ABookNameElsewhere", [](const fs::path& r) { return r / "progress.sqlite3"; }, nullptr},
    {"StandardOutput", [](const fs::path&) { return fs::path("-"); }, nullptr},
};

class OutputPath : public ::testing::TestWithParam<OutputCase> {};

TEST_P(OutputPath, RefusesTheGamesOwnFilesAndWhatIsNoFile) {
  testsupport::TempFolder root;
  fs::create_directory(root.path() / "data");
  // Both files must be there before `target` runs, since making a hard link to a missing file
  // throws.
  touch(root.path() / "data" / "progress.sqlite3");
  touch(root.path() / "data" / "settings.txt");
  const fs::path target = GetParam().target(root.path());
  const Result<> checked = checkOutputPath(target, {root.path() / "data", fs::path{}});
  // Cases with a null refusal must leave here, because `find` below may not be given a null
  // pointer.
  if (!GetParam().refusal) {
    EXPECT_TRUE(checked.ok()) << checked.error();
    return;
  }
  ASSERT_FALSE(checked.ok());
  EXPECT_NE(checked.error().find(GetParam().refusal), std::string::npos) << checked.error();
}

// Each name becomes part of a test's name, so names must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, OutputPath, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ms::app
