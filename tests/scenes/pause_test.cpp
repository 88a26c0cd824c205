// The game put away (window minimised, page hidden): everything stands still
// and goes on where it was once the game is back.
#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "quiz/quiz_controller.hpp"

namespace ms::test {
namespace {

using media::AudioCall;

struct PauseFixture : GameFixture {
  // Frames while paused, with a draw step that must never run.
  int pausedFrames(int frames) {
    int draws = 0;
    for (int i = 0; i < frames; ++i) {
      h->engine().frame(1.0f / 60.0f, [&] { ++draws; });
    }
    return draws;
  }
};

TEST_F(PauseFixture, AQuestionStandsStillWhilePausedAndGoesOnWhereItWas) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  h->run(2.0);
  const float timeLeft = record(1)->timeLeft;
  const float fill = h->fill("bar");
  const std::string countdown = h->text("txtTime");
  const long frame = h->engine().time().frameCount();
  const double realNow = h->engine().time().realNow();
  h->media().clearAudioLog();

  h->engine().setPaused(true);
  EXPECT_TRUE(h->engine().paused());
  EXPECT_EQ(h->audioCalls("myAudio", AudioCall::Pause), 1) << "the music pauses";
  EXPECT_EQ(pausedFrames(600), 0) << "nothing is drawn while paused";
  EXPECT_EQ(record(1)->timeLeft, timeLeft);
  EXPECT_EQ(h->fill("bar"), fill);
  EXPECT_EQ(h->text("txtTime"), countdown);
  EXPECT_EQ(h->engine().time().frameCount(), frame);
  EXPECT_EQ(h->engine().time().realNow(), realNow);

  h->engine().setPaused(false);
  EXPECT_EQ(h->audioCalls("myAudio", AudioCall::Unpause), 1) << "the music goes on";
  EXPECT_EQ(h->audioCalls("myAudio", AudioCall::Play), 0) << "resumed, not restarted";
  EXPECT_FALSE(h->object("myAudio")->audio()->paused()) << "the game never saw the pause";
  h->run(1.0);
  EXPECT_NEAR(record(1)->timeLeft, timeLeft - 1.0f, 0.02f);
  EXPECT_LT(h->fill("bar"), fill);
}

// The pause after an answer waits its remaining real time once the game is
// back: not less (the wait ran on during the pause), not more.
TEST_F(PauseFixture, TheFeedbackPauseWaitsItsRemainingTimeAfterThePause) {
  toMainMenu();
  startQuiz("easy", "btn_plus");
  tapShown(rightSlot(1));
  h->run(0.4);
  ASSERT_TRUE(h->shown("a1")) << "the reveal is on screen";
  h->engine().setPaused(true);
  pausedFrames(300);
  h->engine().setPaused(false);
  h->run(0.5);
  EXPECT_TRUE(h->shown("a1")) << "0.9 s of the 1 s pause have passed";
  h->run(0.2);
  EXPECT_FALSE(h->shown("a1"));
  EXPECT_TRUE(h->shown("1"));
}

// Sources the game had paused itself (the music switched off) stay paused,
// and a press queued just before the pause lands once the game is back.
TEST_F(PauseFixture, OnlyTheSourcesThePauseSilencedResumeAndInputWaits) {
  toMainMenu();
  tapShown("toggleOff");
  h->step();
  ASSERT_TRUE(h->object("myAudio")->audio()->paused());
  h->media().clearAudioLog();
  ASSERT_TRUE(h->press("hard"));
  h->engine().setPaused(true);
  pausedFrames(10);
  EXPECT_FALSE(h->shown("play3_plus"));
  h->engine().setPaused(false);
  EXPECT_EQ(
      h->audioCalls("myAudio", AudioCall::Pause) + h->audioCalls("myAudio", AudioCall::Unpause), 0)
      << "the switched-off music is neither paused nor resumed by the pause";
  h->step();
  h->step();
  EXPECT_TRUE(h->shown("play3_plus"));
}

// The intro clip stands still too: the menu opens a clip's length of unpaused time after launch.
TEST_F(PauseFixture, TheIntroClipWaitsForTheGameToComeBack) {
  launch({.seconds = 2.0});
  h->run(1.0);
  h->engine().setPaused(true);
  pausedFrames(600);
  h->engine().setPaused(false);
  EXPECT_EQ(scene(), build::kIntro);
  EXPECT_TRUE(runUntilScene(build::kMainMenu, 1.2));
}

}  // namespace
}  // namespace ms::test
