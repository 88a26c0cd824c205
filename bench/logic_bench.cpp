// The game's logic cost: one frame of the real scenes on the headless back
// end (engine and game, no drawing), next to the floor of an engine frame
// over an empty scene.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "names/build_list.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/bar.hpp"
#include "quiz/quiz_state.hpp"
#include "scenes/game_scenes.hpp"

namespace {

using ms::headless::Harness;

// The whole game from launch: a fresh engine, so the game's state is a new
// process's.
class Game {
 public:
  Game() { harness_ = std::make_unique<Harness>(ms::gameScenes(), store_, random_); }
  Harness& h() { return *harness_; }

  bool runUntilScene(int index) {
    for (int frame = 0; frame < 60 * 30; ++frame) {
      harness_->step();
      if (harness_->engine().activeSceneIndex() == index && !harness_->engine().loadPending()) {
        return true;
      }
    }
    return false;
  }

  // From the main menu into a quiz of `level` (1..3), its first question open.
  bool startQuiz(int level) {
    static constexpr std::array<const char*, 3> kLevels{"easy", "medium", "hard"};
    const auto i = static_cast<std::size_t>(level - 1);
    if (!runUntilScene(ms::build::kMainMenu)) return false;
    harness_->run(0.1);
    if (!harness_->tap(kLevels[i]) || !harness_->tap("btn_plus")) return false;
    harness_->step();
    if (!harness_->tap("play" + std::to_string(level) + "_plus")) return false;
    return runUntilScene(ms::build::kPlay1 + level - 1);
  }

 private:
  ms::settings::MemoryStore store_;
  ms::engine::SeededRandom random_{7};
  std::unique_ptr<Harness> harness_;
};

void EmptySceneFrame(benchmark::State& state) {
  ms::engine::SceneRegistry scenes;
  scenes.add("Empty", [](ms::engine::Engine&) {});
  ms::settings::MemoryStore store;
  ms::engine::SeededRandom random(7);
  Harness h(std::move(scenes), store, random);
  h.step();
  for (auto _ : state) h.step();
}
BENCHMARK(EmptySceneFrame);

void MainMenuFrame(benchmark::State& state) {
  Game game;
  if (!game.runUntilScene(ms::build::kMainMenu)) return state.SkipWithError("no main menu");
  game.h().run(0.5);
  for (auto _ : state) game.h().step();
}
BENCHMARK(MainMenuFrame);

// A frame with the question open and its countdown running, the quiz's
// usual frame. The countdown is wound back now and then so it never runs
// out: a time-out would stop the clock and, ten later, end the quiz.
void QuizFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Game game;
  if (!game.startQuiz(level)) return state.SkipWithError("the quiz did not start");
  ms::QuizState& quiz = *ms::quizRecord(game.h().engine(), level);
  ms::BarRecord& bar = ms::Bar::record(game.h().engine());
  for (auto _ : state) {
    game.h().step();
    if (quiz.timeLeft < 1.0f) {
      quiz.timeLeft = 10.0f;
      bar.timeLeft = bar.time;
    }
  }
  if (game.h().engine().activeSceneIndex() != ms::build::kPlay1 + level - 1) {
    state.SkipWithError("the quiz scene closed while measuring");
  }
}
BENCHMARK(QuizFrame)->DenseRange(1, 3);

}  // namespace

BENCHMARK_MAIN();
