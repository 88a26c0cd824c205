// A family's children in the real window: a parent names two children on
// the keyboard behind the parents' hold, the menu then shows who plays, and
// the picker changes the player. Saves the parents' list and the picker.
#include <gtest/gtest.h>

#include <thread>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

constexpr std::uint32_t kCream = 0xFFF6E5;  // the page behind every screen
// Where the menu shows who plays, and the picker's second child: both are
// laid out from the family's book, which the layout dump does not have.
constexpr ui::Rect kChildButton{415, 4, 476, 150};
constexpr ui::Rect kSecondChild{575, 200, 465, 300};

void nameChild(Game& game, std::string_view keys, std::string_view picture,
               const char* screenshot = nullptr) {
  game.tap("Children", "btnAddChild");
  game.await(scene("ChildName"));
  for (const char c : keys) game.key(std::string(1, c));
  if (screenshot) {
    game.await(text("txtName", "Ben_"));
    game.screenshot(screenshot);
  }
  game.tap("ChildName", "btnNext");
  game.await(scene("ChildPicture"));
  game.tap("ChildPicture", picture);
  game.await(scene("Children"));
}

TEST(FamilyE2e, AParentNamesTwoChildrenAndThePickerChangesWhoPlays) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  awaitMainMenu(game);
  game.settle();
  game.window().buttonDown(placeOf("MainMenu", "btnParents"));
  std::this_thread::sleep_for(std::chrono::milliseconds(2400));
  game.window().buttonUp();
  game.await(scene("Progress"));
  game.tap("Progress", "btnChildren");
  game.await(scene("Children"));
  nameChild(game, "ann", "picture0");
  nameChild(game, "ben", "picture5", "child-name");
  game.settle();
  const Picture list = game.screenshot("children");
  EXPECT_EQ(game.textNow("rename1Name"), "Ben");
  EXPECT_LT(list.share({59, 179, 110, 110}, near(kCream, 8)), 0.6) << "Ann's cat is drawn";

  game.tap("Children", "back");
  game.await(scene("Progress"));
  game.tap("Progress", "back");
  awaitMainMenu(game);
  EXPECT_EQ(game.textNow("btnChildName"), "Ann") << "the first child plays on";
  game.settle();
  game.screenshot("main-menu-children");
  game.window().tap(kChildButton);
  game.await(press("btnChild"));
  game.await(scene("ChildPicker"));
  game.settle();
  const Picture picker = game.screenshot("child-picker");
  EXPECT_LT(picker.share({707, 214, 200, 200}, near(kCream, 8)), 0.6) << "Ben's fox is drawn";
  game.window().tap(kSecondChild);
  game.await(scene("MainMenu"));
  game.await(text("btnChildName", "Ben"));
}

}  // namespace
}  // namespace ms::e2e
