// The parents' choice of the quiz countdown: behind the parents' hold and
// kept in the settings file across a restart; a quiz then counts each
// question down from 20 or 30 seconds, or with no limit shows no countdown
// and times nothing out while the book still learns how long each answer took.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.hpp"
#include "names/build_list.hpp"
#include "names/settings_keys.hpp"
#include "platform/progress/sqlite/sqlite_journal.hpp"
#include "platform/settings/file_store.hpp"
#include "quiz/countdown_choice.hpp"
#include "scenes/game_scenes.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::test {
namespace {

const std::vector<std::string> kChoiceNames{"countdown10", "countdown20", "countdown30",
                                            "countdownOff"};

class Countdown : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    journal = &book;
    start();
  }
  // The game as it starts: the settings file read afresh from its folder,
  // checked as the game checks it.
  void start() {
    h.reset();
    files.reset();
    files.emplace(
        folder.path(), [this](std::string_view w) { warnings.emplace_back(w); },
        settings::FileStore::Clock{}, settings::FileStore::KeyFilter{},
        [](std::string_view key, int value) {
          return key != keys::kQuizCountdown || quiz::isCountdownChoice(value);
        });
    h = std::make_unique<headless::Harness>(gameScenes(), *files, random, journal);
    h->engine().trace().attach(&trace);
  }
  void openCountdownChoice() {
    const ui::Rect r = h->object("btnParents")->rect;
    h->engine().pointerDown(r.x + r.w / 2, r.y + r.h / 2);
    h->engine().pressAt(r.x + r.w / 2, r.y + r.h / 2);
    h->run(2.1);
    h->engine().pointerUp();
    ASSERT_TRUE(runUntilScene(build::kProgress, 1.0));
    h->step();
    tapShown("btnCountdown");
    ASSERT_TRUE(runUntilScene(build::kCountdown, 1.0));
    h->step();
  }
  // The one choice shown as chosen (greyed), or "" when not exactly one is.
  std::string chosen() const {
    std::string found;
    for (const std::string& name : kChoiceNames) {
      if (h->interactable(name)) continue;
      if (!found.empty()) return "";
      found = name;
    }
    return found;
  }
  // Runs until the next question is open (the pause after an answer is
  // over) and its first frame has been drawn.
  void untilNextQuestion() {
    for (int i = 0; i < 200 && !h->shown("1"); ++i) h->step();
    ASSERT_TRUE(h->shown("1"));
    h->step();
  }
  bool countdownShown() const {
    return h->shown("txtTime") && h->shown("bar") && h->shown("barTrack");
  }
  bool countdownHidden() const {
    return !h->shown("txtTime") && !h->shown("bar") && !h->shown("barTrack");
  }
  int saidSecondsLeft() const {
    int n = 0;
    std::istringstream in(trace.str());
    for (std::string line; std::getline(in, line);) {
      if (line.find("\"event\":\"say\"") != std::string::npos &&
          line.find("seconds left") != std::string::npos)
        ++n;
    }
    return n;
  }

  testsupport::TempFolder folder{"ms-countdown"};
  std::vector<std::string> warnings;  // from the settings file
  std::optional<settings::FileStore> files;
  progress::SqliteJournal book;
  std::ostringstream trace;
};

TEST_F(Countdown, TheChoiceIsBehindTheHoldAndOutlivesARestart) {
  toMainMenu();
  EXPECT_FALSE(h->exists("btnCountdown")) << "not on the children's menu";
  openCountdownChoice();
  EXPECT_EQ(chosen(), "countdown10") << "10 seconds on a fresh game";
  tapShown("countdown30");
  h->step();
  EXPECT_EQ(chosen(), "countdown30");
  EXPECT_EQ(files->read(keys::kQuizCountdown), 30);
  EXPECT_NE(testsupport::readBytes(folder.path() / settings::FileStore::kFileName)
                .find("quizCountdown=30"),
            std::string::npos)
      << "saved with the press, before any quit";

  start();
  toMainMenu();
  openCountdownChoice();
  EXPECT_EQ(chosen(), "countdown30");
  tapShown("countdownOff");
  h->step();
  EXPECT_EQ(chosen(), "countdownOff");
  EXPECT_EQ(files->read(keys::kQuizCountdown), quiz::kCountdownOff);
  tapShown("back");
  EXPECT_TRUE(runUntilScene(build::kProgress, 1.0)) << "Back returns to the progress book";
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The bar and the number run down from the chosen seconds: a question is
// still open where a 10-second one would have timed out, times out at the
// chosen end, and the book keeps the whole time. A quick answer keeps its
// own time, not the countdown's.
TEST_F(Countdown, AQuizCountsDownFromTheChosenSeconds) {
  for (const int seconds : {20, 30}) {
    SCOPED_TRACE(seconds);
    const float full = static_cast<float>(seconds);
    files->write(keys::kQuizCountdown, seconds);
    toMainMenu();
    startQuiz("easy", "btn_plus");
    QuizState& q = *record(1);
    EXPECT_EQ(h->text("txtTime"), std::to_string(seconds) + "s");
    ASSERT_TRUE(countdownShown());
    h->run(5.0);
    EXPECT_NEAR(h->fill("bar"), (full - 5.0f) / full, 0.01f);
    EXPECT_EQ(h->text("txtTime"), std::to_string(seconds - 5) + "s");
    h->run(full - 5.5);
    EXPECT_EQ(q.incorrectAnswers, 0) << "still open half a second before its end";
    h->run(1.0);
    EXPECT_EQ(q.incorrectAnswers, 1) << "timed out at its end";
    ASSERT_EQ(q.answered.size(), 1u);
    EXPECT_TRUE(q.answered[0].timedOut);
    EXPECT_FLOAT_EQ(q.answered[0].seconds, full);
    untilNextQuestion();
    EXPECT_EQ(h->text("txtTime"), std::to_string(seconds) + "s") << "the next question, full";
    EXPECT_GT(h->fill("bar"), 0.99f);
    h->run(12.0);
    answer(1, true);
    ASSERT_EQ(q.answered.size(), 2u);
    EXPECT_NEAR(q.answered[1].seconds, 12.0f, 0.05f);
    EXPECT_FALSE(q.answered[1].timedOut);
    tapShown("btnMenu");
    ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  }
}

// No number, no bar, nothing said of seconds, no time-out however long the
// child takes; the time of each answer reaches the book.
TEST_F(Countdown, WithNoLimitNothingCountsDownYetEachAnswerIsTimed) {
  files->write(keys::kQuizCountdown, quiz::kCountdownOff);
  toMainMenu();
  startQuiz("easy", "btn_plus");
  QuizState& q = *record(1);
  EXPECT_TRUE(countdownHidden());
  h->run(45.0);
  EXPECT_EQ(q.incorrectAnswers, 0);
  EXPECT_TRUE(h->shown("1")) << "the question is still open";
  const std::string firstPrompt = q.vypis.value_or("");
  answer(1, true);
  ASSERT_EQ(q.answered.size(), 1u);
  EXPECT_NEAR(q.answered[0].seconds, 45.0f, 0.05f);
  EXPECT_FALSE(q.answered[0].timedOut);
  EXPECT_TRUE(countdownHidden()) << "the next question has none either";
  for (int i = 1; i < 10; ++i) answer(1, i % 2 == 0);
  ASSERT_TRUE(runUntilScene(build::kScore, 2.0));
  EXPECT_EQ(saidSecondsLeft(), 0);

  const auto fact = progress::factOf(firstPrompt);
  ASSERT_TRUE(fact);
  const progress::FactSheet sheet = book.facts('+');
  const auto kept = std::find_if(sheet.facts.begin(), sheet.facts.end(),
                                 [&](const progress::FactRecord& r) { return r.fact == *fact; });
  ASSERT_NE(kept, sheet.facts.end()) << firstPrompt << " is in the book";
  ASSERT_FALSE(kept->recent.empty());
  EXPECT_NEAR(kept->recent.front().seconds, 45.0f, 0.1f);
  EXPECT_EQ(kept->recent.front().result, progress::Try::Result::Right);
}

// A quiz left on one countdown and continued after a parent chose another:
// its open question starts over on the new one, never timed out at once
// by a clock that ran without a limit.
TEST_F(Countdown, AQuizContinuedOnAnotherCountdownStartsItsQuestionOver) {
  files->write(keys::kQuizCountdown, quiz::kCountdownOff);
  toMainMenu();
  startQuiz("easy", "btn_plus");
  h->run(30.0);
  tapShown("btnMenu");
  ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
  h->step();
  files->write(keys::kQuizCountdown, 10);
  tapShown("resume");
  ASSERT_TRUE(runUntilScene(build::kPlay1, 1.0));
  h->step();
  const QuizState& q = *record(1);
  EXPECT_EQ(q.incorrectAnswers, 0);
  EXPECT_TRUE(countdownShown());
  EXPECT_EQ(h->text("txtTime"), "10s");
  EXPECT_GT(h->fill("bar"), 0.99f);
}

// A value the game never writes (a hand-edited file): the file goes aside
// with the settings file's usual warning, the rest of it is kept, and the
// quiz counts down from 10.
TEST_F(Countdown, AStoredValueTheGameNeverWritesFallsBackToTen) {
  for (const char* bad : {"17", "-2", "twenty"}) {
    SCOPED_TRACE(bad);
    h.reset();
    files.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      std::filesystem::remove(entry.path());
    }
    {
      std::ofstream(folder.path() / settings::FileStore::kFileName)
          << "# math-sprint settings v1\nbtn_Medium=1\nbtnx=1\nquizCountdown=" << bad << "\n";
    }
    warnings.clear();
    start();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("not fully understood"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("line 4"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("moved it aside"), std::string::npos) << warnings[0];
    EXPECT_EQ(files->read(keys::kQuizCountdown), 0);
    EXPECT_EQ(files->read(keys::kMedium), 1) << "the rest of the file is kept";
    toMainMenu();
    openCountdownChoice();
    EXPECT_EQ(chosen(), "countdown10");
    tapShown("back");
    ASSERT_TRUE(runUntilScene(build::kProgress, 1.0));
    h->step();
    tapShown("back");
    ASSERT_TRUE(runUntilScene(build::kMainMenu, 1.0));
    h->step();
    h->step();
    startQuiz("medium", "btn_x");
    EXPECT_EQ(h->text("txtTime"), "10s");
    h->run(10.1);
    EXPECT_EQ(record(2)->incorrectAnswers, 1) << "timed out at 10 seconds";
  }
}

}  // namespace
}  // namespace ms::test
