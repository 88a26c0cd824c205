#include <gtest/gtest.h>

#include "platform/engine/random.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"

namespace ms {
namespace {

using engine::Engine;

// Counts live instances, so a test can see a sequence's locals go.
struct Witness {
  static inline int alive = 0;
  Witness() { ++alive; }
  ~Witness() { --alive; }
  Witness(const Witness&) = delete;
  Witness& operator=(const Witness&) = delete;
};

class Pauser final : public engine::Component {
 public:
  std::vector<std::string> marks;
  void begin() { startSequence(run()); }
  using engine::Component::sequenceRunning;

 private:
  engine::Sequence run() {
    Witness w;
    marks.push_back("begun@" + std::to_string(engine().time().frameCount()));
    co_await engine::endOfFrame();
    marks.push_back("eof@" + std::to_string(engine().time().frameCount()));
    co_await engine::realSeconds(1.0);
    marks.push_back("woke@" + std::to_string(engine().time().frameCount()));
  }
};

// Marks the point in a frame at which it runs, to place sequence steps.
class FrameMark final : public engine::Component {
 public:
  explicit FrameMark(std::vector<std::string>& out) : out_(out) {}

 private:
  void onFrame() override {
    out_.push_back("frame@" + std::to_string(engine().time().frameCount()));
  }
  std::vector<std::string>& out_;
};

struct Sequences : ::testing::Test {
  settings::MemoryStore store;
  engine::ScriptedRandom random;
  std::unique_ptr<headless::Harness> h;
  Pauser* pauser = nullptr;
  void SetUp() override {
    Witness::alive = 0;
    engine::SceneRegistry scenes;
    scenes.add("s", [this](Engine& e) { pauser = &e.createObject("p").addComponent<Pauser>(); });
    scenes.add("other", [](Engine& e) { e.createObject("q"); });
    h = std::make_unique<headless::Harness>(std::move(scenes), store, random);
    h->step(0.25f);  // frame 1
  }
};

// A back end sleeps on a still screen no longer than this says: an
// end-of-frame wait wants the very next frame, a timed one its wake time.
TEST_F(Sequences, SecondsToNextWakeFollowTheEarliestWait) {
  engine::Scheduler& s = h->engine().scheduler();
  EXPECT_GT(s.secondsToNextWake(), 1e6) << "nothing waits";
  pauser->begin();
  EXPECT_EQ(s.secondsToNextWake(), 0.0) << "an end-of-frame wait is due";
  h->step(0.25f);  // t = 0.5: the one-second wait starts
  EXPECT_NEAR(s.secondsToNextWake(), 1.0, 1e-9);
  h->step(0.25f);
  EXPECT_NEAR(s.secondsToNextWake(), 0.75, 1e-9);
  h->step(0.5f);
  h->step(0.5f);  // woken
  EXPECT_GT(s.secondsToNextWake(), 1e6);
}

TEST_F(Sequences, EndOfFrameThenOneRealSecondEvenWithTimeStopped) {
  h->engine().setTimeScale(0.0f);
  pauser->begin();  // outside a frame: runs to its first wait at once
  EXPECT_EQ(pauser->marks, (std::vector<std::string>{"begun@1"}));
  h->step(0.25f);  // frame 2: end-of-frame wait ends; one second from t = 0.5
  EXPECT_EQ(pauser->marks.back(), "eof@2");
  EXPECT_EQ(h->engine().time().delta(), 0.0f) << "scaled time stands still";
  h->step(0.25f);
  h->step(0.25f);
  h->step(0.25f);  // frame 5, t = 1.25
  EXPECT_EQ(pauser->marks.size(), 2u);
  h->step(0.25f);  // frame 6, t = 1.5 = wake time
  EXPECT_EQ(pauser->marks.back(), "woke@6");
  EXPECT_FALSE(pauser->sequenceRunning());
  EXPECT_EQ(Witness::alive, 0);
}

// A slow phone stalls for 0.7 s: game time moves by the capped step only,
// but the one-second wait still ends one real second after it began.
TEST_F(Sequences, RealWaitCountsTheWholeStallWhileGameTimeIsCapped) {
  h->engine().setLongestGameStep(0.1f);
  pauser->begin();
  h->step(0.05f);  // frame 2, t = 0.3: end of frame; the second runs to t = 1.3
  h->step(0.7f);   // frame 3, t = 1.0
  EXPECT_FLOAT_EQ(h->engine().time().delta(), 0.1f) << "game time is capped";
  EXPECT_FLOAT_EQ(h->engine().time().realDelta(), 0.7f) << "real time is not";
  EXPECT_EQ(pauser->marks.size(), 2u);
  h->step(0.7f);  // frame 4, t = 1.7: past the wake time
  EXPECT_EQ(pauser->marks.back(), "woke@4");
}

TEST_F(Sequences, RealWaitResumesAfterFrameStepsOfItsFrame) {
  std::vector<std::string> order;
  auto& mark = h->engine().createObject("mark").addComponent<FrameMark>(order);
  (void)mark;
  pauser->begin();
  h->step(0.5f);  // frame 2: eof
  h->step(0.5f);  // frame 3
  h->step(0.5f);  // frame 4: t = 2.25 >= 0.25 + 0.5 + 1 → woke after the frame step
  auto it = std::find(pauser->marks.begin(), pauser->marks.end(), "woke@4");
  ASSERT_NE(it, pauser->marks.end());
  EXPECT_EQ(order.back(), "frame@4");
}

TEST_F(Sequences, SequenceDiesWithItsOwnerAndItsLocalsAreDestroyed) {
  pauser->begin();
  h->step(0.25f);
  ASSERT_EQ(Witness::alive, 1);
  ASSERT_TRUE(h->engine().loadScene("other"));
  h->step(0.25f);  // the owner goes with its scene
  EXPECT_EQ(Witness::alive, 0);
  h->run(2.0, 0.25f);  // nothing resumes a dead sequence (ASan would catch it)
  EXPECT_FALSE(h->exists("p"));
}

}  // namespace
}  // namespace ms
