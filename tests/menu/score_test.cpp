// The score screen: the counts and title of the level named by "plus", and
// the Back road that withdraws the finished quiz and removes the banner.
#include "menu/score.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "intro/ad_manager.hpp"
#include "menu/score_back.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/quiz_state.hpp"

namespace ms {
namespace {

// Build index 0 "Score": the screen on "score" with the scene's own texts
// "-", "-", "title" and copies 42 and 43; its Back button wired to ScoreBack.
// Build index 1 "MainMenu": an empty object "menu".
engine::SceneRegistry scoreScenes() {
  engine::SceneRegistry scenes;
  scenes.add(std::string(build::kScoreName), [](engine::Engine& e) {
    auto& holder = e.createObject("score");
    auto& score = holder.addComponent<Score>();
    auto& leave = holder.addComponent<ScoreBack>();
    // Returns the new object so that it can be assigned straight to a field of the screen. The
    // captured engine reference is used only while the scene is being built.
    auto text = [&e](const char* name, const char* initial) -> engine::GameObject& {
      auto& o = e.createObject(name);
      o.addText(initial);
      return o;
    };
    score.txtcor = text("txtcor", "-");
    score.txtincor = text("txtincor", "-");
    score.txtdif = text("txtdif", "title");
    // No record holds 42 or 43, so seeing them after opening proves that the screen copied no
    // counts.
    score.cor = 42;
    score.incor = 43;
    auto& back = e.createObject("back");
    // Wired through the button, so a test's tap takes the same way to Back as a player's press.
    back.addButton().onClick(leave.action(&ScoreBack::Back));
    score.back = back;
    leave.back = back;
  });
  scenes.add(std::string(build::kMainMenuName), [](engine::Engine& e) { e.createObject("menu"); });
  return scenes;
}

class MenuScore : public ::testing::Test {
 protected:
  // The records are filled before the first step, because the screen reads them as it opens.
  void SetUp() override {
    harness = std::make_unique<headless::Harness>(scoreScenes(), store, random);
    record(1, 8, 2, "Addition - Easy");
    record(2, 3, 7, std::nullopt);  // no question ever generated at this level
    record(3, 6, 4, "Multiplication - Hard");
  }
  void record(int level, int right, int wrong, std::optional<std::string> title) {
    QuizState& q = *quizRecord(harness->engine(), level);
    q.correctAnswers = right;
    q.incorrectAnswers = wrong;
    q.text = std::move(title);
  }
  // The first step opens the score scene, so "plus" must be written to the store before this call.
  void open() { harness->step(); }
  // Loads a banner and puts it where AdManager keeps the game's own, which is where Back finds the
  // one to destroy.
  ads::Banner showBanner() {
    ads::Banner b =
        harness->ads().createBanner("unit", ads::BannerSize::Standard, ads::BannerPosition::Bottom);
    harness->ads().load(b, {});
    AdManager::bannerView(harness->engine()) = b;
    return b;
  }
  std::string texts() const {
    return harness->text("txtcor") + " " + harness->text("txtincor") + " " +
           harness->text("txtdif");
  }
  Score& score() const { return *harness->object("score")->getComponent<Score>(); }

  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::unique_ptr<headless::Harness> harness;
};

struct OpeningCase {
  int plus;
  const char* texts;
  int cor, incor;
};
void PrintTo(const OpeningCase& c, std::ostream* os) {
  *os << "plus " << c.plus;
}

class MenuScoreOpening : public MenuScore, public ::testing::WithParamInterface<OpeningCase> {};

// After opening, every record is changed to 1 right, 1 wrong and "Changed". A screen that read its
// record again on a later frame would show those instead.
TEST_P(MenuScoreOpening, ShowsTheLevelNamedByPlus) {
  const OpeningCase& c = GetParam();
  store.write(keys::kLastLevel, c.plus);
  open();
  EXPECT_EQ(texts(), c.texts);
  EXPECT_EQ(score().cor, c.cor);
  EXPECT_EQ(score().incor, c.incor);
  for (int level = 1; level <= 3; ++level) record(level, 1, 1, "Changed");
  harness->step();
  EXPECT_EQ(texts(), c.texts) << "the texts are set once, when the screen opens";
}

// Level 2 has counts but no title, so "3 7" appears beside the scene's own "title". 0 and 4 lie
// just outside levels 1 to 3 and leave texts and copies as the scene set them.
INSTANTIATE_TEST_SUITE_P(Cases, MenuScoreOpening,
                         ::testing::Values(OpeningCase{3, "6 4 Multiplication - Hard", 6, 4},
                                           OpeningCase{1, "8 2 Addition - Easy", 8, 2},
                                           OpeningCase{2, "3 7 title", 3, 7},
                                           OpeningCase{0, "- - title", 42, 43},
                                           OpeningCase{4, "- - title", 42, 43}),
                         [](const auto& p) { return "Plus" + std::to_string(p.param.plus); });

// Back works over several frames: the tap clears "plus" and the resume offer and destroys the
// banner, the next frame clears the keys again and writes Canvas, and the frame after that shows
// the main menu.
TEST_F(MenuScore, BackWithdrawsTheQuizRemovesTheBannerOnceThenOpensTheMenu) {
  store.write(keys::kLastLevel, 3);
  store.write(keys::kResume, 1);
  // Starts at 1 so that the 0 read later must have been written by Back.
  store.write(keys::kCanvas, 1);
  open();
  const ads::Banner banner = showBanner();
  harness->run(0.5);
  EXPECT_EQ(store.read(keys::kLastLevel), 3) << "nothing happens before Back";
  EXPECT_EQ(harness->ads().liveBanners(), 1);

  ASSERT_TRUE(harness->tap("back"));
  // The button is disabled by the tap itself, so a second press cannot start the closing again
  // while the screen is still up.
  EXPECT_FALSE(harness->interactable("back"));
  EXPECT_EQ(store.read(keys::kLastLevel), 0);
  EXPECT_EQ(store.read(keys::kResume), 0);
  EXPECT_TRUE(harness->ads().state(banner)->destroyed);
  // Taken after the banner is destroyed; an equal number one frame later shows that the repeated
  // closing step made no further change to the ads.
  const unsigned long adsRevision = harness->ads().revision();

  // The closing step runs again on the next frame, still on the score screen.
  store.write(keys::kLastLevel, 3);
  store.write(keys::kResume, 1);
  harness->step();
  EXPECT_EQ(harness->engine().activeSceneIndex(), 0);
  EXPECT_EQ(store.read(keys::kLastLevel), 0);
  EXPECT_EQ(store.read(keys::kResume), 0);
  EXPECT_EQ(store.read(keys::kCanvas), 0) << "written before the main menu loads";
  EXPECT_EQ(harness->ads().revision(), adsRevision) << "a destroyed banner is not touched again";

  harness->step();
  EXPECT_EQ(harness->engine().activeSceneIndex(), 1);
  EXPECT_EQ(store.read(keys::kResume), 0) << "the finished quiz is not offered";
}

// With no banner ever created, Back must skip the removal and still clear "plus". A tenth of a
// second covers the frames it needs to reach the menu.
TEST_F(MenuScore, BackWithoutABannerStillLeaves) {
  store.write(keys::kLastLevel, 1);
  open();
  ASSERT_TRUE(harness->tap("back"));
  harness->run(0.1);
  EXPECT_EQ(harness->engine().activeSceneIndex(), 1);
  EXPECT_EQ(store.read(keys::kLastLevel), 0);
  EXPECT_EQ(harness->ads().liveBanners(), 0);
}

}  // namespace
}  // namespace ms
