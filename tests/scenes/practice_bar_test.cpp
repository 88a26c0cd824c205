// The parents' choice of a countdown bar in practice: behind the parents'
// hold, kept in the settings file across a restart, and what a practice
// round then shows. Nothing times out either way.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "platform/settings/file_store.hpp"
#include "scenes/game_scenes.hpp"
#include "support/answer_layout_table.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::test {
namespace {

class PracticeBar : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    journal = &book;
    start();
  }
  // The game as it starts: the settings file read afresh from its folder.
  void start() {
    h.reset();
    files.reset();
    files.emplace(folder.path(), [this](std::string_view w) { warnings.emplace_back(w); });
    h = std::make_unique<headless::Harness>(gameScenes(), *files, random, journal);
  }
  void holdParents(double seconds) {
    const ui::Rect r = h->object("btnParents")->rect;
    h->engine().pointerDown(r.x + r.w / 2, r.y + r.h / 2);
    h->engine().pressAt(r.x + r.w / 2, r.y + r.h / 2);
    h->run(seconds);
    h->engine().pointerUp();
    h->step();
  }
  void openProgress() {
    holdParents(2.1);
    ASSERT_TRUE(runUntilScene(build::kProgress, 1.0));
    h->step();
  }
  void startPractice() {
    tapShown("btnPractice");
    ASSERT_TRUE(runUntilScene(build::kPractice, 1.0));
    h->step();
  }
  QuizState& round() { return *roundRecord(h->engine(), kPracticeLevel); }
  std::string rightSlot() {
    return std::string(
        testsupport::answerLayouts(1)[static_cast<std::size_t>(round().randomInstance)]);
  }
  bool barShown() { return h->shown("bar") && h->shown("barTrack") && h->shown("txtTime"); }
  bool barHidden() { return !h->shown("bar") && !h->shown("barTrack") && !h->shown("txtTime"); }

  testsupport::TempFolder folder{"ms-practice-bar"};
  std::vector<std::string> warnings;  // from the settings file
  std::optional<settings::FileStore> files;
  progress::SqliteJournal book;
};

TEST_F(PracticeBar, TheSwitchIsBehindTheHoldAndItsChoiceOutlivesARestart) {
  toMainMenu();
  EXPECT_FALSE(h->exists("practiceBarOn")) << "not on the children's menu";
  holdParents(1.0);
  EXPECT_EQ(scene(), build::kMainMenu) << "a short hold does not open it";

  openProgress();
  EXPECT_FALSE(h->toggleOn("practiceBarOn")) << "off on a fresh game";
  EXPECT_TRUE(h->toggleOn("practiceBarOff"));
  tapShown("practiceBarOn");
  h->step();
  EXPECT_TRUE(h->toggleOn("practiceBarOn"));
  EXPECT_FALSE(h->toggleOn("practiceBarOff"));
  EXPECT_EQ(files->read(keys::kPracticeBar), 1);
  EXPECT_NE(
      testsupport::readBytes(folder.path() / settings::FileStore::kFileName).find("practiceBar=1"),
      std::string::npos)
      << "saved with the press, before any quit";

  start();
  EXPECT_EQ(files->read(keys::kPracticeBar), 1);
  toMainMenu();
  openProgress();
  EXPECT_TRUE(h->toggleOn("practiceBarOn"));
  EXPECT_FALSE(h->toggleOn("practiceBarOff"));
  tapShown("practiceBarOff");
  h->step();
  EXPECT_EQ(files->read(keys::kPracticeBar), 0);
  EXPECT_TRUE(h->toggleOn("practiceBarOff"));
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// With the switch on the round shows the bar and its number running down
// the practice round's own clock; once run out the question stays open and
// the bar rests empty without the quiz's time-up line, then starts full
// with the next question. With it off, none of it shows.
TEST_F(PracticeBar, ARoundShowsTheBarOnlyWhenAParentChoseIt) {
  for (const int chosen : {0, 1}) {
    SCOPED_TRACE(chosen);
    files->write(keys::kPracticeBar, chosen);
    toMainMenu();
    startPractice();
    if (chosen == 0) {
      EXPECT_TRUE(barHidden());
      tapShown("btnMenu");
      ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
      continue;
    }
    ASSERT_TRUE(barShown());
    h->run(4.0);
    EXPECT_NEAR(h->fill("bar"), 0.6f, 0.03f) << "the round's own countdown";
    EXPECT_EQ(h->text("txtTime"), "6s");
    h->run(8.0);
    EXPECT_LE(h->fill("bar"), 0.0f);
    EXPECT_EQ(h->text("txtTime"), "0s");
    EXPECT_EQ(round().incorrectAnswers, 0) << "no time-out in practice";
    EXPECT_EQ(h->logCount("Cas vyprsal"), 0);
    EXPECT_EQ(files->read(keys::kBarLevel), 0) << "the quiz's bar level is not touched";
    tapShown(rightSlot());
    h->run(1.1);
    ASSERT_EQ(round().answered.size(), 1u);
    EXPECT_TRUE(round().answered[0].right);
    h->step();
    EXPECT_GT(h->fill("bar"), 0.95f) << "full again for the next question";
    EXPECT_EQ(h->text("txtTime"), "10s");
  }
}

}  // namespace
}  // namespace ms::test
