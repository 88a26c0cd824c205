// Each child of a family keeps their own settings file: what one child
// chooses never reaches another, across a restart too, and the first
// child's file is the one a family without children always had.
#include <gtest/gtest.h>

#include "app/family_start.hpp"
#include "app/game_keys.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "support/temp_folder.hpp"

namespace ms::app {
namespace {

namespace fs = std::filesystem;

// The lambda holds its own copy of the folder path, because the stores call it again when `use`
// switches to another child, after this function has returned.
settings::ChildStores storesIn(const fs::path& folder, std::int64_t child) {
  return settings::ChildStores([folder](std::int64_t id) { return openChildFile(folder, id, {}); },
                               child);
}

TEST(ChildSettings, EachChildKeepsTheirOwnAcrossARestart) {
  testsupport::TempFolder dir;
  {
    // This block is one run of the game. The stores must be destroyed before the files are checked
    // and opened again below.
    settings::ChildStores stores = storesIn(dir.path(), progress::kFirstChild);
    stores.write("btn_Hard", 1);
    stores.write("musicOn", 1);
    stores.use(2);
    EXPECT_EQ(stores.read("btn_Hard"), 0) << "a new child starts from fresh settings";
    stores.write("btn_Easy", 1);
    stores.write("musicOff", 1);
    stores.use(progress::kFirstChild);
    // Switching back finds the first child's own values, untouched by what the second child wrote
    // in between.
    EXPECT_EQ(stores.read("btn_Hard"), 1);
    EXPECT_EQ(stores.read("btn_Easy"), 0);
  }  // the game quits: every child's store is saved
  // The first child's file lies directly in the data folder; child 2 gets a subfolder named after
  // the id.
  EXPECT_TRUE(fs::exists(dir.path() / "settings.txt"));
  EXPECT_TRUE(fs::exists(dir.path() / "child-2" / "settings.txt"));
  // The second run begins with child 2, the reverse of the first run, so these values can only
  // come from the files.
  settings::ChildStores again = storesIn(dir.path(), 2);
  EXPECT_EQ(again.read("btn_Easy"), 1);
  EXPECT_EQ(again.read("musicOff"), 1);
  EXPECT_EQ(again.read("btn_Hard"), 0);
  again.use(progress::kFirstChild);
  EXPECT_EQ(again.read("btn_Hard"), 1);
  EXPECT_EQ(again.read("musicOn"), 1);
}

TEST(ChildSettings, AFamilyWithoutChildrenKeepsItsOneFileAndStartsWithTheFirst) {
  testsupport::TempFolder dir;
  progress::SqliteJournal book(dir.path(), {});
  // No child has been kept in this book yet, so the start falls to the first child.
  EXPECT_EQ(startingChild(book, "").value(), progress::kFirstChild);
  EXPECT_EQ(childFolder(dir.path(), progress::kFirstChild), dir.path());
  {
    settings::ChildStores stores = storesIn(dir.path(), progress::kFirstChild);
    // Something is written so that the folder is examined after a store with a change in it has
    // closed.
    stores.write("btn+", 1);
  }
  for (const fs::directory_entry& e : fs::directory_iterator(dir.path())) {
    EXPECT_FALSE(e.path().filename().string().starts_with("child-")) << e.path();
  }
}

TEST(ChildSettings, TheChildChosenLastIsTheOneAGameBeginsWith) {
  testsupport::TempFolder dir;
  progress::SqliteJournal book(dir.path(), {});
  ASSERT_TRUE(book.keepChild({progress::kFirstChild, "Ann", 0}));
  // The first child is kept under a fixed id; this one is passed with id 0, and the test goes on
  // with the id the book gives back.
  const std::int64_t ben = book.keepChild({0, "Ben", 1}).value_or(0);
  book.markChosen(ben);
  EXPECT_EQ(startingChild(book, "").value(), ben);
  // A name given at the start outranks the child chosen last, and its case does not matter: "ANN"
  // finds "Ann".
  EXPECT_EQ(startingChild(book, "ANN").value(), progress::kFirstChild);
  // An unknown name is an error and does not fall back to the child chosen last.
  EXPECT_FALSE(startingChild(book, "Cleo").ok());
}

}  // namespace
}  // namespace ms::app
