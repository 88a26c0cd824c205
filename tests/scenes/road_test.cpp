/*
 * Plays the game from the main menu and checks what a player would meet against the stored
 * settings, the sound calls and the quiz record. Each test goes to the menu first, picks a level
 * and an operation where it needs a quiz, then answers by slot. After a scene change it waits for
 * the new scene before reading from it.
 */
#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"

namespace ms::test {
namespace {

using media::AudioCall;

TEST_F(GameFixture, FreshStoreOpensOnEasyAdditionWithMusicAndSoundOn) {
  toMainMenu();
  EXPECT_EQ(key(keys::kEasy), 1);
  EXPECT_EQ(key(keys::kPlus), 1);
  EXPECT_EQ(key(keys::kMusicOn), 1);
  EXPECT_EQ(key(keys::kSoundOn), 1);
  // The level and operation in force are the buttons that cannot be pressed, so Easy and plus are
  // off while Medium stays open.
  EXPECT_FALSE(h->interactable("easy"));
  EXPECT_FALSE(h->interactable("btn_plus"));
  EXPECT_TRUE(h->interactable("medium"));
  EXPECT_TRUE(h->shown("play1_plus"));
  EXPECT_FALSE(h->shown("play2_plus"));
  EXPECT_FALSE(h->shown("resume"));
  EXPECT_TRUE(h->toggleOn("toggle"));
  EXPECT_FALSE(h->toggleOn("toggleOff"));
  EXPECT_TRUE(h->shown("game"));
}

// Intro, menu, Hard multiplication, ten answers, the score screen and Back.
TEST_F(GameFixture, RoadOfOneWholeQuiz) {
  toMainMenu();
  startQuiz("hard", "btn_x");
  ASSERT_EQ(scene(), build::kPlay3);
  EXPECT_FALSE(h->shown("game")) << "the menu's audio panel hides in a quiz";
  EXPECT_EQ(key(keys::kLastLevel), 3);
  // Questions 0, 3, 6 and 9 are answered wrong.
  for (int i = 0; i < 10; ++i) answer(3, i % 3 != 0);  // 6 right, 4 wrong
  ASSERT_TRUE(runUntilScene(build::kScore, 1.0));
  h->step();
  EXPECT_EQ(h->text("txtcor"), "6");
  EXPECT_EQ(h->text("txtincor"), "4");
  EXPECT_EQ(h->text("txtdif"), "Multiplication - Hard");
  EXPECT_EQ(record(3)->randomInstance, -1);
  // An answer stops game time for its pause, so the scale must be back at 1 after the tenth one.
  EXPECT_EQ(h->engine().time().scale(), 1.0f);
  EXPECT_EQ(h->ads().liveBanners(), 1);

  tapShown("back");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  h->step();
  EXPECT_EQ(key(keys::kLastLevel), 0);
  EXPECT_EQ(key(keys::kResume), 0);
  EXPECT_FALSE(h->shown("resume")) << "a finished quiz is not offered again";
  EXPECT_EQ(h->ads().liveBanners(), 0) << "leaving the score screen removes the banner";
  EXPECT_TRUE(h->shown("game"));
}

TEST_F(GameFixture, EachAnswerIsMarkedAndSoundedAndTheNextQuestionComesASecondLater) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  // Both slots are read before the tap, while the question is still open; they also pick the
  // markers below.
  const std::string right = rightSlot(1);
  const std::string wrong = wrongSlot(1);
  h->run(2.0);
  // Two of the ten seconds are gone: 1 - 2/10 = 0.8.
  EXPECT_NEAR(h->fill("bar"), 0.8f, 0.01f) << "the bar empties with the countdown";
  const std::string faces[] = {h->text("1"), h->text("2"), h->text("3")};
  tapShown(wrong);
  const float held = h->fill("bar");
  // In the very frame they appear, the reveal copies hold the slots' numbers.
  EXPECT_EQ(h->text("a1"), faces[0]);
  EXPECT_EQ(h->text("b1"), faces[1]);
  EXPECT_EQ(h->text("c1"), faces[2]);
  // Slots count from 1 and the arrays from 0, so slot "2" takes secondCorrect.
  const char* rightMarker[] = {"firstCorrect", "secondCorrect", "thirdCorrect"};
  const char* wrongMarker[] = {"firstInCorrect", "secondInCorrect", "thirdInCorrect"};
  EXPECT_TRUE(h->shown(rightMarker[std::stoi(right) - 1]));
  EXPECT_TRUE(h->shown(wrongMarker[std::stoi(wrong) - 1]));
  EXPECT_TRUE(h->shown("a1"));
  EXPECT_FALSE(h->shown("1"));
  EXPECT_EQ(h->audioCalls("audioUnCorrect", AudioCall::Play), 1);
  EXPECT_EQ(h->engine().time().scale(), 0.0f);
  h->run(0.9);
  EXPECT_TRUE(h->shown("a1")) << "still in the pause";
  EXPECT_EQ(h->fill("bar"), held) << "the bar stands still in the pause";
  // 0.9 s and 0.2 s together pass the one-second pause by about 0.1 s.
  h->run(0.2);
  EXPECT_TRUE(h->shown("1"));
  EXPECT_FALSE(h->shown(rightMarker[std::stoi(right) - 1]));
  EXPECT_EQ(h->text("txtInCorrect"), "1");
  EXPECT_EQ(h->text("txtTime"), "10s");
  h->step();
  // Some 0.1 s of 10 s has run, which leaves the bar near 0.99.
  EXPECT_GT(h->fill("bar"), 0.98f) << "full again for the next question";
  EXPECT_EQ(h->engine().time().scale(), 1.0f);
}

TEST_F(GameFixture, QuizSoundsFollowTheSoundSwitch) {
  toMainMenu();
  tapShown("toggleSOff");
  h->step();
  startQuiz("easy", "btn_plus");
  answer(1, true);
  answer(1, false);
  EXPECT_EQ(h->audioCalls("audioCorrect", AudioCall::Play), 0);
  EXPECT_EQ(h->audioCalls("audioUnCorrect", AudioCall::Play), 0);
  // Both answers were counted, so the silence does not come from taps that missed.
  EXPECT_EQ(record(1)->correctAnswers + record(1)->incorrectAnswers, 2);
}

}  // namespace
}  // namespace ms::test
