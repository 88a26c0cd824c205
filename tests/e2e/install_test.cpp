// `cmake --install` puts the game, its assets, the menu entry and the icon
// in place, and the installed game finds its assets from any folder.
#include <gtest/gtest.h>

#include "e2e/game.hpp"
#include "e2e/x_window.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

TEST(InstallE2e, TheInstalledGameHasItsFilesAndFindsItsAssetsFromAnotherFolder) {
  testsupport::TempFolder dir("ms-e2e");
  const fs::path prefix = dir.path() / "prefix";
  runTool("'" MS_CMAKE_COMMAND "' --install '" MS_BUILD_DIR "' --prefix '" + prefix.string() + "'");
  const fs::path binary = prefix / "games" / "math-sprint";
  const fs::path assets = prefix / "share" / "math-sprint" / "assets";
  ASSERT_TRUE(fs::is_regular_file(binary));
  EXPECT_NE(fs::status(binary).permissions() & fs::perms::owner_exec, fs::perms::none);
  for (const char* file :
       {"fonts/SprintSans-Bold.ttf", "sounds/music.ogg", "sounds/ambient.ogg", "sounds/right.ogg",
        "sounds/wrong.ogg", "video/intro.mp4", "images/tick.png", "images/cross.png",
        "images/music.png", "images/sound.png", "images/banner.png", "licences/OFL.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(assets / file)) << file;
  }
  EXPECT_FALSE(fs::exists(assets / "make-assets.sh")) << "the recipe is no asset";
  const fs::path desktop =
      prefix / "share" / "applications" / "io.github.mathsprint.MathSprint.desktop";
  const std::string entry = testsupport::readBytes(desktop);
  EXPECT_NE(entry.find("\nExec=math-sprint\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=math-sprint\n"), std::string::npos) << entry;
  EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "icons" / "hicolor" / "256x256" / "apps" /
                                  "math-sprint.png"));

  // Only a game reading the installed copy sees this clip damaged and opens
  // the menu at once; the source tree's clip would play for four seconds.
  fs::resize_file(assets / "video" / "intro.mp4", 0);
  GameSetup installed;
  installed.binary = binary;
  installed.workDir = "/";
  Game game(dir.path() / "data", dir.path(), installed);
  const TraceEvent intro = game.await(scene("Intro"));
  const TraceEvent menu = game.await(scene("MainMenu"));
  EXPECT_LE(menu.frame - intro.frame, 5);
  game.window().close();
  EXPECT_EQ(game.process().waitForExit(kPatience), 0) << game.diagnosis();
}

}  // namespace
}  // namespace ms::e2e
