#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "names/settings_keys.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/bar.hpp"
#include "quiz_test_support.hpp"

namespace ms::quiztest {

// A quiz scene of the level under test, driven frame by frame. Draws are
// scripted: a test names every draw the game is to make, in order.
class QuizControllerFixture : public ::testing::Test {
 protected:
  // A fresh game, its quiz scene due at the first frame.
  void SetUp() override {
    store.write(keys::kPlus, 1);
    harness = std::make_unique<headless::Harness>(quizScenes(level(), sceneOptions, questionSource),
                                                  store, random);
  }
  void TearDown() override {
    random.lenient();
    harness.reset();
  }

  virtual int level() const = 0;
  QuizState& q() const { return *quizRecord(harness->engine(), level()); }
  BarRecord& bar() const { return Bar::record(harness->engine()); }
  int layoutCount() const { return static_cast<int>(hooks(level()).layout.size()); }
  std::string prompt() const { return harness->text(hooks(level()).promptName); }

  // The draws of a first question (layout first) and of the one after a
  // pause (layout last); the operands make an addition at every level.
  void scriptFirstQuestion(int layout) { random.push({layout, 3, 4}); }
  void scriptNextQuestion(int layout) { random.push({5, 1, layout}); }
  // The prompt those next-question operands give.
  std::string nextPrompt() const { return level() == 1 ? "5 + 6 = " : "5 + 1 = "; }

  // Play's road into a quiz: the record reset, then the scene's first frame.
  void startQuiz(QuizSceneOptions options = {}, SourceMaker source = {}) {
    sceneOptions = std::move(options);
    questionSource = std::move(source);
    hooks(level()).reset(harness->engine());
    harness->step(0.0f);
  }

  // The rest of a feedback pause begun this frame, in frames of 0.25 s real
  // time: three frames still paused, the fourth a second after the judging.
  void finishPause(int nextLayout) {
    const int before = harness->logCount("aaaa");
    for (int frame = 0; frame < 3; ++frame) harness->step(0.25f);
    EXPECT_EQ(harness->logCount("aaaa"), before) << "the pause lasts a full real second";
    scriptNextQuestion(nextLayout);
    harness->step(0.25f);
    EXPECT_EQ(harness->logCount("aaaa"), before + 1);
  }

  bool revealShown() const {
    return !harness->shown("1") && !harness->shown("2") && !harness->shown("3") &&
           harness->shown("1st") && harness->shown("2st") && harness->shown("3st");
  }
  bool slotsShown() const {
    return harness->shown("1") && harness->shown("2") && harness->shown("3") &&
           !harness->shown("1st") && !harness->shown("2st") && !harness->shown("3st");
  }
  std::string shownMarkers() const {
    std::string out;
    for (const char* marker : {"firstCorrect", "secondCorrect", "thirdCorrect", "firstInCorrect",
                               "secondInCorrect", "thirdInCorrect"}) {
      if (harness->shown(marker)) out += out.empty() ? marker : std::string(" ") + marker;
    }
    return out;
  }
  int plays(const char* source) const {
    return harness->audioCalls(source, media::AudioCall::Play);
  }
  float timeScale() const { return harness->engine().time().scale(); }

  settings::MemoryStore store;
  RecordingRandom random;
  QuizSceneOptions sceneOptions;  // read as the quiz scene is built
  SourceMaker questionSource;
  std::unique_ptr<headless::Harness> harness;
};

class QuizLevelTest : public QuizControllerFixture, public ::testing::WithParamInterface<int> {
 protected:
  int level() const override { return GetParam(); }
};

inline std::string levelName(const ::testing::TestParamInfo<int>& info) {
  return "L" + std::to_string(info.param);
}

}  // namespace ms::quiztest
