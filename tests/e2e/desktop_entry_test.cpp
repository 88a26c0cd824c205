// A dock or task bar finds the game's desktop entry from its window: the
// window's class is the entry's id, which the entry names as its own.
#include <gtest/gtest.h>

#include "e2e/game.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

constexpr const char* kDesktopId = "io.github.mathsprint.MathSprint";

TEST(DesktopEntryE2e, TheWindowsClassIsTheDesktopEntrysId) {
  const std::string entry =
      testsupport::readBytes(kSourceAssets / (std::string(kDesktopId) + ".desktop"));
  EXPECT_NE(entry.find(std::string("\nStartupWMClass=") + kDesktopId + "\n"), std::string::npos);
  // A menu and a software centre file the game under Education and Math too.
  EXPECT_NE(entry.find("\nCategories=Game;KidsGame;Education;Math;\n"), std::string::npos);
  const std::string metainfo = testsupport::readBytes(kSourceAssets / ".." / "packaging" /
                                                      (std::string(kDesktopId) + ".metainfo.xml"));
  for (const char* category : {"Game", "KidsGame", "Education", "Math"}) {
    EXPECT_NE(metainfo.find(std::string("<category>") + category + "</category>"),
              std::string::npos)
        << category;
  }

  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  awaitMainMenu(game);
  const std::string wmClass =
      runTool("xprop -id " + std::to_string(game.window().xid()) + " WM_CLASS");
  EXPECT_EQ(wmClass,
            std::string("WM_CLASS(STRING) = \"") + kDesktopId + "\", \"" + kDesktopId + "\"\n");
}

}  // namespace
}  // namespace ms::e2e
