// The whole game by keyboard alone, as a child or parent without a mouse
// plays it: Tab and the arrows move the focus ring over every target,
// Return and Space press, Escape goes back.
#include <gtest/gtest.h>

#include <thread>

#include "e2e/game.hpp"
#include "e2e/layout.hpp"
#include "e2e/quiz_kit.hpp"
#include "support/temp_folder.hpp"

namespace ms::e2e {
namespace {

Match anyFocus() {
  return {"a focus move", [](const TraceEvent& e) { return e.event == "focus"; }};
}

// Tabs until `object` has the focus; the targets passed on the way.
std::vector<std::string> tabTo(Game& game, const std::string& object, const char* key = "Tab") {
  std::vector<std::string> passed;
  for (int i = 0; i < 30; ++i) {
    game.key(key);
    passed.push_back(game.await(anyFocus()).object);
    if (passed.back() == object) return passed;
  }
  ADD_FAILURE() << "Tab never reached " << object;
  return passed;
}

void pressFocused(Game& game, const std::string& object, const char* key = "Return") {
  game.key(key);
  game.await(press(object));
}

TEST(KeyboardE2e, AWholeGameByKeyboardAlone) {
  testsupport::TempFolder dir("ms-e2e");
  Game game(dir.path() / "data", dir.path());
  awaitMainMenu(game);

  // Every target of the menu, in reading order, then round again.
  const std::vector<std::string> menu = tabTo(game, "toggleSOff");
  EXPECT_EQ(menu, (std::vector<std::string>{"btnPractice", "btnParents", "easy", "medium", "hard",
                                            "btn_plus", "btn_minus", "btn_x", "btn_divide",
                                            "btn_all", "play1_plus", "toggle", "toggleOff",
                                            "toggleS", "toggleSOff"}));
  game.key("Tab");
  EXPECT_EQ(game.await(anyFocus()).object, "btnPractice") << "round the end";
  game.key("Tab");
  EXPECT_EQ(game.await(anyFocus()).object, "btnParents");
  const Picture ring = game.screenshot("keyboard-focus-ring");
  const ui::Rect parents = placeOf("MainMenu", "btnParents");
  EXPECT_GT(ring.share({parents.x - 18, parents.y + 20, 8, parents.h - 40}, near(0x1d3fb8)), 0.5)
      << "a ring shows round the focused target";

  tabTo(game, "hard", "Right");
  pressFocused(game, "hard");
  tabTo(game, "btn_x", "Down");
  pressFocused(game, "btn_x", "space");
  tabTo(game, "play3_plus");
  pressFocused(game, "play3_plus");
  long questionAt = game.await(scene("Play3")).frame;

  for (int i = 0; i < 10; ++i) {
    const Question q = readQuestion(game, "Play3", questionAt);
    const std::string& slot = kSlots[static_cast<std::size_t>(q.rightSlot)];
    tabTo(game, slot);
    pressFocused(game, slot);
    game.awaitAll(revealShown());
    if (i < 9) questionAt = game.awaitAll(revealEnded()).front().frame;
  }
  game.await(scene("Score"));
  game.awaitAll({text("txtcor", "10"), text("txtdif", "Multiplication - Hard")});
  tabTo(game, "back");
  pressFocused(game, "back");
  game.await(scene("MainMenu"));

  // The switches, then the parents' button held with Return.
  tabTo(game, "toggleOff");
  pressFocused(game, "toggleOff");
  game.await(sound("myAudio", "pause"));
  tabTo(game, "btnParents");
  game.settle();
  game.window().keyDown("Return");
  game.await(press("btnParents"));
  game.await(scene("Progress"), std::chrono::seconds(10));
  game.window().keyUp("Return");
  game.key("Escape");
  game.await(press("back"));
  game.await(scene("MainMenu"));
}

}  // namespace
}  // namespace ms::e2e
