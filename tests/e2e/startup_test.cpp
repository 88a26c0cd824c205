// A game that cannot have its font stops with status 1 and says why, in
// words a parent can act on; it never crashes or hangs.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

#include "e2e/game.hpp"
#include "e2e/game_process.hpp"
#include "e2e/x_window.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

struct FontFault {
  const char* name;
  bool removeFont;  // else an empty file
  const char* says;
};

// Names the case in test listings.
void PrintTo(const FontFault& c, std::ostream* os) {
  *os << c.name;
}

class MissingFontE2e : public ::testing::TestWithParam<FontFault> {};

TEST_P(MissingFontE2e, FailsWithStatusOneAndAClearMessage) {
  testsupport::TempFolder dir("ms-e2e");
  const fs::path assets = dir.path() / "assets";
  fs::copy(kSourceAssets, assets, fs::copy_options::recursive);
  const fs::path font = assets / "fonts" / "SprintSans-Bold.ttf";
  if (GetParam().removeFont) {
    fs::remove(font);
  } else {
    fs::resize_file(font, 0);
  }

  holdServerOpen();
  GameProcess game(kGameBinary,
                   {"--assets", assets.string(), "--data-dir", (dir.path() / "data").string()},
                   dir.path() / "game");
  EXPECT_EQ(game.waitForExit(std::chrono::seconds(20)), 1);
  const std::string said = game.errorOutput();
  EXPECT_EQ(said.rfind("math-sprint: ", 0), 0u) << said;
  EXPECT_NE(said.find("SprintSans-Bold.ttf"), std::string::npos) << said;
  EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, MissingFontE2e,
    ::testing::Values(FontFault{"Removed", true, "point --assets at the assets folder"},
                      FontFault{"Empty", false, "cannot open the game's font"}),
    [](const ::testing::TestParamInfo<FontFault>& fault) { return std::string(fault.param.name); });

}  // namespace
}  // namespace ms::e2e
