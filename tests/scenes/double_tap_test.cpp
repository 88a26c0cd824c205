// A child's hands on the real scenes, with the presses a player's back end
// takes: a double tap does not carry over to the next screen, one frame's
// presses answer once, and the parents' button wants a real hold.
#include <gtest/gtest.h>

#include "game_fixture.hpp"
#include "menu/parents_gate.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "quiz/quiz_state.hpp"

namespace ms::test {
namespace {

class Hands : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    launch();
    h->engine().setPressRules(engine::PressRules::forPlayers());
    toMainMenu();
    h->run(0.3);  // past the menu's settle time
  }

  // Where a finger lands on an object: the middle of its rect.
  static std::pair<int, int> middle(const engine::GameObject& o) {
    return {o.rect.x + o.rect.w / 2, o.rect.y + o.rect.h / 2};
  }
  void fingerOn(std::string_view name) {
    const engine::GameObject* o = h->shownObject(name);
    ASSERT_NE(o, nullptr) << name;
    const auto [x, y] = middle(*o);
    h->engine().pointerDown(x, y);
    h->engine().pressAt(x, y);
  }
  void tapAt(std::string_view name) {
    fingerOn(name);
    h->engine().pointerUp();
  }
  // A tap on `first`, and on the same point `gap` seconds later.
  void doubleTap(std::string_view first, double gap) {
    const engine::GameObject* o = h->shownObject(first);
    ASSERT_NE(o, nullptr) << first;
    const auto [x, y] = middle(*o);
    h->engine().pointerDown(x, y);
    h->engine().pressAt(x, y);
    h->engine().pointerUp();
    for (double t = 0; t < gap; t += 1.0 / 60.0) h->step();
    h->engine().pointerDown(x, y);
    h->engine().pressAt(x, y);
    h->engine().pointerUp();
    h->run(0.5);
  }
  const QuizState& quiz() const { return *record(1); }
};

// Play, Continue and Back each open a screen with a target under the same
// point; the second half of a quick double tap lands there 0 to 200 ms
// after the first.
TEST_F(Hands, TheSecondHalfOfADoubleTapDoesNotPressTheNextScreen) {
  for (const double gap : {0.0, 1.0 / 60.0, 0.1, 0.2}) {
    SCOPED_TRACE("gap " + std::to_string(gap));
    tapShown("easy");
    h->step();
    doubleTap("play1_plus", gap);
    ASSERT_EQ(scene(), build::kPlay1);
    EXPECT_EQ(quiz().correctAnswers + quiz().incorrectAnswers, 0) << "question 1 was answered";
    EXPECT_EQ(quiz().selectedChoice, "n");

    doubleTap("btnMenu", gap);
    ASSERT_EQ(scene(), build::kMainMenu);
    h->run(0.3);
    doubleTap("resume", gap);
    ASSERT_EQ(scene(), build::kPlay1);
    EXPECT_EQ(quiz().correctAnswers + quiz().incorrectAnswers, 0) << "Continue answered";
    while (quiz().correctAnswers + quiz().incorrectAnswers < 10) {
      h->run(0.3);
      tapAt(rightSlot(1));
      h->run(1.1);
    }
    ASSERT_TRUE(runUntilScene(build::kScore, 2.0));
    h->run(0.3);
    const int musicOn = key(keys::kMusicOn), soundOn = key(keys::kSoundOn);
    doubleTap("back", gap);
    ASSERT_EQ(scene(), build::kMainMenu);
    EXPECT_EQ(key(keys::kMusicOn), musicOn) << "Back's second press switched the music";
    EXPECT_EQ(key(keys::kSoundOn), soundOn);
    h->run(0.3);
  }
}

TEST_F(Hands, ANewScreenTakesPressesOnceSettled) {
  tapShown("easy");
  h->step();
  tapAt("play1_plus");
  ASSERT_TRUE(runUntilScene(build::kPlay1, 0.1));
  h->run(0.15);
  tapAt("1");
  h->step();
  EXPECT_EQ(quiz().correctAnswers + quiz().incorrectAnswers, 0) << "inside the settle time";
  h->run(0.15);
  tapAt("1");
  h->step();
  EXPECT_EQ(quiz().correctAnswers + quiz().incorrectAnswers, 1) << "settled";
}

// A busy phone: the frame that takes a press can come long after the finger
// went down. What counts is when the press happened, on the clock the back
// end stamps presses with.
TEST_F(Hands, ASlowFrameDoesNotLetTheSecondHalfOfADoubleTapThrough) {
  tapShown("easy");
  h->step();
  tapAt("play1_plus");
  ASSERT_TRUE(runUntilScene(build::kPlay1, 0.1));
  h->run(0.3);
  tapAt("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 0.1));
  h->run(0.3);

  double clock = h->engine().time().realNow();
  h->engine().setEventClock([&clock] { return clock; });
  const auto frame = [&](double seconds) {
    clock += seconds;
    h->step(static_cast<float>(seconds));
  };
  const engine::GameObject* resume = h->shownObject("resume");
  ASSERT_NE(resume, nullptr);
  const auto [x, y] = middle(*resume);  // over answer 2
  const double firstDown = clock;
  h->engine().pointerDown(x, y, firstDown);
  h->engine().pressAt(x, y, firstDown);
  h->engine().pointerUp();
  frame(1.0 / 60.0);
  frame(1.0 / 60.0);
  ASSERT_EQ(scene(), build::kPlay1);
  const double shownAt = clock;

  // The second tap 120 ms after the first, and a deliberate one on answer 3
  // 300 ms after the quiz showed: one frame takes both, 400 ms late.
  h->engine().pointerDown(x, y, firstDown + 0.12);
  EXPECT_EQ(h->engine().held(), nullptr) << "the second tap looks pressed in";
  h->engine().pressAt(x, y, firstDown + 0.12);
  h->engine().pointerUp();
  const auto [x3, y3] = middle(*h->shownObject("3"));
  h->engine().pointerDown(x3, y3, shownAt + 0.3);
  EXPECT_NE(h->engine().held(), nullptr) << "a settled tap is drawn pressed in";
  h->engine().pressAt(x3, y3, shownAt + 0.3);
  h->engine().pointerUp();
  frame(0.4);
  EXPECT_EQ(quiz().correctAnswers + quiz().incorrectAnswers, 1);
  EXPECT_EQ(quiz().selectedAnswer, "3") << "the second tap answered";
}

// Keys 1, 2 and 3 (or three fingers) in one frame: the first answers.
TEST_F(Hands, OneFramesPressesAnswerOnceWithTheFirst) {
  startQuiz("easy", "btn_plus");
  h->run(0.3);
  for (const char* first : {"3", "1", "2"}) {
    const int before = quiz().correctAnswers + quiz().incorrectAnswers;
    h->press(first);
    for (const char* slot : {"1", "2", "3"}) h->press(slot);
    h->step();
    EXPECT_EQ(quiz().correctAnswers + quiz().incorrectAnswers, before + 1);
    EXPECT_EQ(quiz().selectedAnswer, first);
    h->run(1.1);
  }
}

TEST_F(Hands, AShortPressOnTheParentsButtonSaysToHoldIt) {
  EXPECT_FALSE(h->shown("lblHoldHint"));
  tapAt("btnParents");
  h->step();
  h->step();
  EXPECT_TRUE(h->shown("lblHoldHint"));
  h->run(ParentsGate::kHintSeconds + 0.1);
  EXPECT_FALSE(h->shown("lblHoldHint")) << "the hint goes after a moment";

  // Held, then slid off the button: the hold is over, as if let go.
  fingerOn("btnParents");
  h->run(1.5);
  EXPECT_TRUE(h->shown("ringParents"));
  const auto [x, y] = middle(*h->object("title"));
  h->engine().pointerMoved(x, y);
  h->run(1.0);
  EXPECT_EQ(scene(), build::kMainMenu);
  EXPECT_FALSE(h->shown("ringParents"));
  EXPECT_TRUE(h->shown("lblHoldHint"));
  h->engine().pointerUp();

  // Sliding about on the button itself keeps it.
  fingerOn("btnParents");
  const engine::GameObject& gate = *h->object("btnParents");
  h->run(1.0);
  h->engine().pointerMoved(gate.rect.x + 10, gate.rect.y + gate.rect.h - 10);
  EXPECT_TRUE(runUntilScene(build::kProgress, 1.5));
}

}  // namespace
}  // namespace ms::test
