/*
 * Plays the main menu through named buttons and reads back the stored settings, what is shown or
 * pressable, and the log of audio calls. Taps are followed by a frame step or a scene wait before
 * the checks, so the menu has reacted by then.
 */
#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"

namespace ms::test {
namespace {

using media::AudioCall;

TEST_F(GameFixture, EveryPressChoosesThePressedButtonAndItsPlay) {
  toMainMenu();
  tapShown("hard");
  h->step();
  tapShown("medium");  // earlier in the order than the current choice: still wins
  h->step();
  EXPECT_EQ(key(keys::kEasy), 0);
  EXPECT_EQ(key(keys::kMedium), 1);
  EXPECT_EQ(key(keys::kHard), 0);
  EXPECT_TRUE(h->shown("play2_plus"));
  EXPECT_FALSE(h->shown("play3_plus"));
  tapShown("btn_all");
  h->step();
  tapShown("btn_minus");
  h->step();
  EXPECT_EQ(key(keys::kMinus), 1);
  EXPECT_EQ(key(keys::kAll), 0);
  // The button of the current choice cannot be pressed, so being pressable again marks the one
  // that lost.
  EXPECT_FALSE(h->interactable("btn_minus"));
  EXPECT_TRUE(h->interactable("btn_all"));
}

TEST_F(GameFixture, MusicSwitchPausesAndResumesTheSameSourceAndPersists) {
  toMainMenu();
  ASSERT_EQ(h->audioCalls("myAudio", AudioCall::Play), 1);
  tapShown("toggleOff");
  h->step();
  EXPECT_EQ(key(keys::kMusicOff), 1);
  EXPECT_EQ(key(keys::kMusicOn), 0);
  EXPECT_TRUE(h->object("myAudio")->audio()->paused());
  EXPECT_FALSE(h->toggleOn("toggle"));
  tapShown("toggle");
  h->step();
  EXPECT_FALSE(h->object("myAudio")->audio()->paused());
  // The count still stands at the launch's single Play, so the track was not begun again.
  EXPECT_EQ(h->audioCalls("myAudio", AudioCall::Play), 1) << "resumed, not restarted";
  EXPECT_GT(h->audioCalls("myAudio", AudioCall::Unpause), 0);
  // Two switch changes, off and on, so at least two saves.
  EXPECT_GE(store.saveCount(), 2u);
}

TEST_F(GameFixture, MenuPanelShowsOnlyInTheMainMenuAndMusicPlaysOnAcrossScenes) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  EXPECT_FALSE(h->shown("game"));
  EXPECT_FALSE(h->object("myAudio")->audio()->paused());
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  EXPECT_TRUE(h->shown("game"));
  int persistent = 0;
  // Adds one per live object of that name; the menu has been opened twice by now.
  for (auto* o : h->engine().liveObjects()) persistent += o->name() == "DontDestroy";
  EXPECT_EQ(persistent, 1) << "the menu's second copy removed itself";
  EXPECT_EQ(h->audioCalls("myAudio", AudioCall::Play), 1);
}

TEST_F(GameFixture, ALaunchAfterARunThatEndedInAQuizShowsTheMenuPanel) {
  // Written before the menu opens, because opening it is what must clear the key.
  store.write(keys::kCanvas, 1);  // what a run that quit inside a quiz leaves
  toMainMenu();
  EXPECT_TRUE(h->shown("game"));
  EXPECT_EQ(key(keys::kCanvas), 0);
}

TEST_F(GameFixture, QuittingFromTheMenuWithdrawsContinue) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  // Leaving the quiz midway offers Continue; only the quit below takes it back.
  EXPECT_EQ(key(keys::kResume), 1);
  h->engine().quit();
  EXPECT_EQ(key(keys::kResume), 0);
}

}  // namespace
}  // namespace ms::test
