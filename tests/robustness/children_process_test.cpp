// A family's children on the command line: two games on one folder playing
// for two children at once, each with their own settings file and rows;
// --child in --progress and --export-progress; a name no child has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/progress/sqlite/sqlite_db.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "robustness/bot_process.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::test {
namespace {

namespace fs = std::filesystem;
using testsupport::readBytes;
using testsupport::TempFolder;

// Ann is the first child (who owns what was there before), Ben the second.
std::int64_t nameAnnAndBen(const TempFolder& dir) {
  progress::SqliteJournal book(dir.path(), {});
  EXPECT_EQ(book.keepChild({progress::kFirstChild, "Ann", 0}), progress::kFirstChild);
  return book.keepChild({0, "Ben", 4}).value_or(0);
}

std::vector<std::string> with(std::vector<std::string> args, const std::string& child) {
  args.insert(args.end(), {"--child", child});
  return args;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    out.push_back(text.substr(at, end - at));
  }
  return out;
}

TEST(ChildrenProcesses, TwoGamesOnOneFolderPlayForTwoChildrenAtOnce) {
  TempFolder dir("ms-family");
  const std::int64_t ben = nameAnnAndBen(dir);
  ASSERT_GT(ben, progress::kFirstChild);
  const auto log = dir.path() / "games.log";
  testsupport::ChildProcess a = start(with(botArgs(dir, 3, 1), "Ann"), log);
  testsupport::ChildProcess b = start(with(botArgs(dir, 4, 2), "ben"), log);  // capitals aside
  EXPECT_EQ(a.wait(), 0) << readBytes(log);
  EXPECT_EQ(b.wait(), 0) << readBytes(log);
  EXPECT_EQ(readBytes(log).find("warning"), std::string::npos) << readBytes(log);

  progress::Database db((dir.path() / progress::SqliteJournal::kFileName).string());
  EXPECT_EQ(db.integer("SELECT count(*) FROM quiz WHERE child = 1"), 3);
  EXPECT_EQ(db.integer("SELECT count(*) FROM quiz WHERE child = " + std::to_string(ben)), 4);
  // Each child's settings in their own file, both written whole.
  const fs::path benSettings = dir.path() / ("child-" + std::to_string(ben)) / "settings.txt";
  for (const fs::path& file : {dir.path() / "settings.txt", benSettings}) {
    EXPECT_NE(readBytes(file).find("\nmusicOn=1\n"), std::string::npos) << file;
  }

  // The export: everyone's rows, whose in the last column; or one child's.
  const auto csv = dir.path() / "all.csv";
  ASSERT_EQ(
      start({"--export-progress", csv.string(), "--data-dir", dir.path().string()}, log).wait(), 0)
      << readBytes(log);
  const std::vector<std::string> all = lines(readBytes(csv));
  ASSERT_EQ(all.size(), 1u + 70u);
  EXPECT_TRUE(all[0].ends_with(",quiz_seconds_on_screen,child")) << all[0];
  int annRows = 0;
  int benRows = 0;
  for (std::size_t i = 1; i < all.size(); ++i) {
    annRows += all[i].ends_with(",Ann");
    benRows += all[i].ends_with(",Ben");
  }
  EXPECT_EQ(annRows, 30);
  EXPECT_EQ(benRows, 40);
  const auto bens = dir.path() / "ben.csv";
  ASSERT_EQ(
      start(with({"--export-progress", bens.string(), "--data-dir", dir.path().string()}, "Ben"),
            log)
          .wait(),
      0);
  EXPECT_EQ(lines(readBytes(bens)).size(), 1u + 40u);

  // The summary: each child under their name, or the one asked for.
  const auto summaryLog = dir.path() / "summary.log";
  ASSERT_EQ(start({"--progress", "--data-dir", dir.path().string()}, summaryLog).wait(), 0);
  const std::string summary = readBytes(summaryLog);
  const auto annAt = summary.find("Ann:\nQuizzes finished: 3");
  EXPECT_NE(annAt, std::string::npos) << summary;
  EXPECT_NE(summary.find("Ben:\nQuizzes finished: 4"), std::string::npos) << summary;
  const auto benLog = dir.path() / "ben.log";
  ASSERT_EQ(start(with({"--progress", "--data-dir", dir.path().string()}, "Ben"), benLog).wait(),
            0);
  EXPECT_TRUE(readBytes(benLog).starts_with("Quizzes finished: 4")) << readBytes(benLog);
}

// A name no child has is refused before anything is opened for writing,
// naming the children there are; so is one in a family that named none.
TEST(ChildrenProcesses, ANameNoChildHasIsRefusedSayingWhoThereIs) {
  TempFolder named("ms-family");
  nameAnnAndBen(named);
  TempFolder unnamed("ms-family");
  { progress::SqliteJournal book(unnamed.path(), {}); }
  struct Case {
    const TempFolder* dir;
    std::vector<std::string> args;
    std::string said;
    std::vector<std::string> wrapper = {};
  };
  // The game in a window says it before any window opens: with no display
  // to open one on, it would fail over the window instead.
  const std::vector<std::string> noDisplay{
      "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11"};
  const std::vector<Case> cases{
      {&named, with(botArgs(named, 1, 1), "Cleo"), "the children are Ann, Ben"},
      {&named, {"--progress", "--child", "Cleo\x1b[2J"}, "Cleo\\x1b[2J"},
      {&named, {"--export-progress", "-", "--child", "Nobody"}, "no child has that name"},
      {&unnamed, with(botArgs(unnamed, 1, 1), "Ann"), "no child has been named"},
      {&named, {"--child", "Cleo", "--window", "540x960"}, "the children are Ann, Ben", noDisplay},
  };
  for (const Case& c : cases) {
    const auto log = c.dir->path() / "refused.log";
    std::vector<std::string> args = c.args;
    if (args.front() != "--headless")
      args.insert(args.end(), {"--data-dir", c.dir->path().string()});
    EXPECT_EQ(start(args, log, c.wrapper).wait(), 2) << readBytes(log);
    const std::string said = readBytes(log);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << "no escape reaches the terminal";
    fs::remove(log);
  }
  EXPECT_FALSE(fs::exists(named.path() / "settings.txt")) << "nothing was played";
}

}  // namespace
}  // namespace ms::test
