// Starting, leaving and continuing a quiz: the Play, Menu and Continue
// actions over the game's build list, with stand-in scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "menu/back_to_menu.hpp"
#include "menu/loader.hpp"
#include "menu/resume.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {
namespace {

// The build list with stand-ins: the main menu carries Loader and Resume on
// "nav", each quiz scene a BackToMenu on "quizMenu"; the rest are empty.
engine::SceneRegistry buildList() {
  // go() and the checks use build indices while scenes are added by name, so the order of these
  // calls has to match the build constants: intro, main menu, the three quizzes, score.
  engine::SceneRegistry scenes;
  scenes.add(std::string(build::kIntroName), [](engine::Engine&) {});
  scenes.add(std::string(build::kMainMenuName), [](engine::Engine& e) {
    auto& nav = e.createObject("nav");
    nav.addComponent<Loader>();
    nav.addComponent<Resume>();
  });
  for (std::string_view quiz : {build::kPlay1Name, build::kPlay2Name, build::kPlay3Name}) {
    scenes.add(std::string(quiz),
               [](engine::Engine& e) { e.createObject("quizMenu").addComponent<BackToMenu>(); });
  }
  scenes.add(std::string(build::kScoreName), [](engine::Engine& e) { e.createObject("score"); });
  return scenes;
}

// Fills a level's record with values a fresh quiz does not have: 4.5 seconds where Play sets 10,
// and instance 5 where it sets -1. A reset and an untouched record can then be told apart field by
// field.
void setRecord(engine::Engine& game, int level, int right, int wrong) {
  QuizState& q = *quizRecord(game, level);
  q.correctAnswers = right;
  q.incorrectAnswers = wrong;
  q.timeLeft = 4.5f;
  q.randomInstance = 5;
  q.text = "Old title";
}

class MenuNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<headless::Harness>(buildList(), store, random);
    go(build::kMainMenu);
  }
  // loadScene() only asks for the scene; the step runs the frame that makes it active. A fatal
  // failure here during SetUp() keeps the test body from running.
  void go(int index) {
    ASSERT_TRUE(harness->engine().loadScene(index));
    harness->step();
    ASSERT_EQ(scene(), index);
  }
  // Neither the object nor the component is checked for null, so the active scene must hold both:
  // "nav" exists only in the main menu, "quizMenu" only in the quiz scenes. Fetch again after a
  // scene change instead of keeping the reference.
  template <class T>
  T& on(std::string_view object) {
    return *harness->object(object)->getComponent<T>();
  }
  int scene() const { return harness->engine().activeSceneIndex(); }
  long errors() const {
    const auto& lines = harness->log().lines();
    return std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& l) {
      return l.level == engine::LogLevel::Error;
    });
  }

  // Declared before the harness, which is built on the store and the random source, so both are
  // destroyed after it.
  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::unique_ptr<headless::Harness> harness;
};

struct PlayCase {
  const char* name;
  // A pointer to member lets one test body press whichever Play button the case names.
  void (Loader::*play)();
  int level;
  int scene;
};
void PrintTo(const PlayCase& c, std::ostream* os) {
  *os << c.name;
}

class MenuNavigationPlay : public MenuNavigation, public ::testing::WithParamInterface<PlayCase> {};

// All three levels start with 3 + 2 = 5 answers, then one Play is pressed. Only that level may
// drop to 0; the other two must still add up to 5.
TEST_P(MenuNavigationPlay, StartsAFreshQuizOfItsLevelOnly) {
  const PlayCase& c = GetParam();
  for (int level = 1; level <= 3; ++level) setRecord(harness->engine(), level, 3, 2);
  // An offer to resume level 1 is in place beforehand, even when level 1 itself is played, to show
  // that Play leaves both keys alone. Canvas starts at 0 so that the 1 read later can only come
  // from Play.
  store.write(keys::kResume, 1);
  store.write(keys::kPausedScene, build::kPlay1);
  store.write(keys::kCanvas, 0);

  (on<Loader>("nav").*c.play)();
  EXPECT_EQ(store.read(keys::kCanvas), 1);
  EXPECT_EQ(scene(), build::kMainMenu) << "the load waits for the next frame";
  harness->step();
  EXPECT_EQ(scene(), c.scene);

  for (int level = 1; level <= 3; ++level) {
    const QuizState& q = *quizRecord(harness->engine(), level);
    const bool fresh = level == c.level;
    EXPECT_EQ(q.correctAnswers + q.incorrectAnswers, fresh ? 0 : 5) << "level " << level;
    EXPECT_EQ(q.randomInstance, fresh ? -1 : 5) << "level " << level;
    EXPECT_FLOAT_EQ(q.timeLeft, fresh ? 10.0f : 4.5f) << "level " << level;
    EXPECT_EQ(q.text, "Old title") << "the next question replaces the title, not Play";
  }
  EXPECT_EQ(store.read(keys::kResume), 1) << "the quiz left earlier stays on offer";
  EXPECT_EQ(store.read(keys::kPausedScene), build::kPlay1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuNavigationPlay,
                         ::testing::Values(PlayCase{"Play1", &Loader::Play1, 1, build::kPlay1},
                                           PlayCase{"Play2", &Loader::Play2, 2, build::kPlay2},
                                           PlayCase{"Play3", &Loader::Play3, 3, build::kPlay3}),
                         [](const auto& p) { return std::string(p.param.name); });

// One harness and one store serve all three rounds, so each Menu overwrites the paused scene of
// the round before. The 4 right answers and 4.5 seconds must survive the change of scene.
TEST_F(MenuNavigation, MenuRemembersTheQuizAndLeavesItAsItWas) {
  for (int quizScene : {build::kPlay1, build::kPlay2, build::kPlay3}) {
    const int level = build::levelOfScene(quizScene);
    setRecord(harness->engine(), level, 4, 1);
    go(quizScene);
    harness->engine().setTimeScale(0.0f);  // left during a feedback pause
    on<BackToMenu>("quizMenu").Menu();
    // Read before the step, while the quiz scene is still active: Menu writes its keys at once,
    // and the main menu loads on the next frame.
    EXPECT_EQ(BackToMenu::currentSceneIndex(harness->engine()), quizScene);
    EXPECT_EQ(store.read(keys::kPausedScene), quizScene);
    EXPECT_EQ(store.read(keys::kResume), 1);
    EXPECT_EQ(store.read(keys::kCanvas), 0);
    harness->step();
    EXPECT_EQ(scene(), build::kMainMenu);
    EXPECT_EQ(quizRecord(harness->engine(), level)->correctAnswers, 4);
    EXPECT_FLOAT_EQ(quizRecord(harness->engine(), level)->timeLeft, 4.5f);
    EXPECT_EQ(harness->engine().time().scale(), 0.0f) << "Menu leaves game time alone";
  }
}

struct ContinueCase {
  const char* name;
  int pausedScene;
  int right, wrong;  // the counts at the stored scene's level
  int scene;         // active after the next frame
  int plus;          // "plus" afterwards; 9 = left as it was
  int canvas;        // "Canvas" afterwards; 5 = left as it was
  long errors;
};
void PrintTo(const ContinueCase& c, std::ostream* os) {
  *os << c.name;
}

class MenuNavigationContinue : public MenuNavigation,
                               public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(MenuNavigationContinue, LoadsTheStoredScene) {
  const ContinueCase& c = GetParam();
  // A level of 0 means the stored scene is no quiz, so there is no record to fill here or to
  // compare at the end.
  if (const int level = build::levelOfScene(c.pausedScene))
    setRecord(harness->engine(), level, c.right, c.wrong);
  store.write(keys::kPausedScene, c.pausedScene);
  store.write(keys::kResume, 1);
  // 9 and 5 are values no case expects Continue to write, so finding them afterwards proves that
  // the key was not touched.
  store.write(keys::kLastLevel, 9);
  store.write(keys::kCanvas, 5);

  on<Resume>("nav").Continue();
  harness->step();
  // The second frame lets a further load show itself, so the scene checked is the one where
  // Continue settles.
  harness->step();
  EXPECT_EQ(scene(), c.scene);
  EXPECT_EQ(store.read(keys::kLastLevel), c.plus);
  EXPECT_EQ(store.read(keys::kCanvas), c.canvas);
  EXPECT_EQ(store.read(keys::kResume), 1);
  EXPECT_EQ(errors(), c.errors);
  if (const int level = build::levelOfScene(c.pausedScene)) {
    EXPECT_EQ(quizRecord(harness->engine(), level)->correctAnswers, c.right)
        << "Continue resets nothing";
    EXPECT_EQ(quizRecord(harness->engine(), level)->randomInstance, 5);
  }
}

// The sum of both counts decides. 9 + 0 = 9 still opens the quiz and leaves "plus" at 9; 7 + 3 =
// 10 opens the score with "plus" set to level 2, and 6 + 5 = 11 is treated the same way. A stored
// 0 stays on the menu without an error, whereas 9 and -3 log one each.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuNavigationContinue,
    ::testing::Values(
        ContinueCase{"NothingStored", 0, 0, 0, build::kMainMenu, 9, 5, 0},
        ContinueCase{"QuizGoesOn", build::kPlay2, 4, 1, build::kPlay2, 9, 1, 0},
        ContinueCase{"NineAnswersGoOn", build::kPlay1, 9, 0, build::kPlay1, 9, 1, 0},
        // A quiz left after its tenth answer has nothing left to ask.
        ContinueCase{"FinishedQuizShowsItsScore", build::kPlay2, 7, 3, build::kScore, 2, 1, 0},
        ContinueCase{"OverFinishedQuizShowsItsScore", build::kPlay3, 6, 5, build::kScore, 3, 1, 0},
        // Only an edited store names a scene the game does not have.
        ContinueCase{"UnknownSceneStaysOnTheMenu", 9, 0, 0, build::kMainMenu, 9, 5, 1},
        ContinueCase{"NegativeSceneStaysOnTheMenu", -3, 0, 0, build::kMainMenu, 9, 5, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// No frame is stepped, so the message has to come from Continue itself, and it must be the only
// line in the log.
TEST_F(MenuNavigation, UnknownStoredSceneSaysWhichOne) {
  store.write(keys::kPausedScene, 42);
  on<Resume>("nav").Continue();
  ASSERT_EQ(harness->log().lines().size(), 1u);
  EXPECT_NE(harness->log().lines()[0].text.find("42"), std::string::npos)
      << harness->log().lines()[0].text;
}

// Leaving level 2 replaces level 1 as the paused scene, so Continue opens level 2. Its record has
// no answers yet, which is below ten, so the quiz opens and not the score.
TEST_F(MenuNavigation, ContinueReturnsToTheQuizLeftLast) {
  on<Loader>("nav").Play1();
  harness->step();
  quizRecord(harness->engine(), 1)->correctAnswers = 3;  // the level 1 quiz is under way
  on<BackToMenu>("quizMenu").Menu();
  harness->step();
  on<Loader>("nav").Play2();
  harness->step();
  on<BackToMenu>("quizMenu").Menu();
  harness->step();

  on<Resume>("nav").Continue();
  harness->step();
  EXPECT_EQ(scene(), build::kPlay2);
  EXPECT_EQ(quizRecord(harness->engine(), 1)->correctAnswers, 3)
      << "level 1 waits untouched for its Play";
}

}  // namespace
}  // namespace ms
