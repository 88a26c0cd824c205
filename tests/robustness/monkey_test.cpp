// A monkey on the whole game: 200,000 frames of the real scenes on the
// headless back end with random presses on whatever pressable object shows
// (and at random points), in bursts and in lulls, so quizzes get answered,
// left, continued, timed out and finished in every order a child could find.
// Every frame the quiz records, the time scale and the banner must still be
// in a state the game can stand on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "audio/dont_destroy.hpp"
#include "intro/ad_manager.hpp"
#include "menu/back_to_menu.hpp"
#include "names/build_list.hpp"
#include "platform/headless/harness.hpp"
#include "platform/settings/memory_store.hpp"
#include "quiz/bar.hpp"
#include "quiz/quiz_controller.hpp"
#include "scenes/game_scenes.hpp"

namespace ms {
namespace {

constexpr long kFrames = 200'000;
constexpr std::uint64_t kSeed = 20261223;

template <int Level>
std::optional<std::string> recordProblem(engine::Engine& game) {
  const QuizState& q = LevelController<Level>::record(game);
  const std::string level = "level " + std::to_string(Level) + ": ";
  if (q.correctAnswers + q.incorrectAnswers > LevelController<Level>::kAnswersPerQuiz) {
    return level + std::to_string(q.correctAnswers) + " right + " +
           std::to_string(q.incorrectAnswers) + " wrong is more than ten answers";
  }
  if (q.randomInstance < -1 || q.randomInstance >= LevelController<Level>::kLayoutCount) {
    return level + "randomInstance " + std::to_string(q.randomInstance) + " is no layout";
  }
  if (q.selectedChoice != "y" && q.selectedChoice != "n") {
    return level + "selectedChoice is '" + q.selectedChoice + "'";
  }
  return std::nullopt;
}

template <int Level>
bool pausePending(const engine::Engine& e) {
  const char* name = Level == 1   ? "GameController"
                     : Level == 2 ? "GameController2"
                     : Level == 3 ? "GameController3"
                                  : "PracticeController";
  const engine::GameObject* o = e.find(name);
  const auto* controller = o ? o->getComponent<QuizController>() : nullptr;
  return controller && controller->feedbackPausePending();
}

std::optional<std::string> gameProblem(headless::Harness& h) {
  if (auto p = recordProblem<1>(h.engine())) return p;
  if (auto p = recordProblem<2>(h.engine())) return p;
  if (auto p = recordProblem<3>(h.engine())) return p;
  const engine::Engine& e = h.engine();
  const bool paused = pausePending<1>(e) || pausePending<2>(e) || pausePending<3>(e) ||
                      pausePending<kPracticeLevel>(e);
  if (!paused && e.time().scale() != 1.0f) {
    return "time scale " + std::to_string(e.time().scale()) + " with no feedback pause pending";
  }
  if (h.ads().liveBanners() > 1) return std::to_string(h.ads().liveBanners()) + " live banners";
  return std::nullopt;
}

// How hard the monkey hits, and where: a mood lasts a few seconds of game
// time. A keen mood goes for what moves the game on when it shows (an
// answer, else Continue, else Play or Back), so quizzes also get finished,
// not only left and restarted.
struct Mood {
  double pressChance;  // per frame
  long frames;
  bool keen;
};

void keepWhatMovesTheGameOn(std::vector<engine::GameObject*>& targets) {
  static const std::array<std::set<std::string, std::less<>>, 3> kGroups{{
      {"1", "2", "3"},
      {"resume"},
      {"play1_plus", "play2_plus", "play3_plus", "back"},
  }};
  for (const auto& group : kGroups) {
    const auto inGroup = [&](const engine::GameObject* o) { return group.contains(o->name()); };
    if (std::any_of(targets.begin(), targets.end(), inGroup)) {
      std::erase_if(targets, [&](const engine::GameObject* o) { return !inGroup(o); });
      return;
    }
  }
}

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : rng_(seed) {}

  void act(engine::Engine& e) {
    if (--moodLeft_ <= 0) pickMood();
    if (!chance(mood_.pressChance)) return;
    if (chance(0.1)) {  // anywhere on the canvas, pressable or not
      e.pressAt(uniform(-20, 1100), uniform(-20, 1940));
      return;
    }
    std::vector<engine::GameObject*> targets = e.liveObjects();
    std::erase_if(targets,
                  [](const engine::GameObject* o) { return !o->shown() || !o->pressable(); });
    if (mood_.keen) keepWhatMovesTheGameOn(targets);
    if (targets.empty()) return;
    const int presses = chance(0.2) ? uniform(2, 4) : 1;  // sometimes several in one frame
    for (int i = 0; i < presses; ++i) {
      e.pressObject(
          targets[static_cast<std::size_t>(uniform(0, static_cast<int>(targets.size()) - 1))]
              ->id());
    }
  }

 private:
  void pickMood() {
    static constexpr std::array<Mood, 4> kMoods{
        {{0.5, 120, false}, {0.03, 900, false}, {0.002, 1500, false}, {0.02, 3000, true}}};
    mood_ = kMoods[static_cast<std::size_t>(uniform(0, static_cast<int>(kMoods.size()) - 1))];
    moodLeft_ = mood_.frames;
  }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int uniform(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

  std::mt19937_64 rng_;
  Mood mood_{};
  long moodLeft_ = 0;
};

TEST(MonkeyTest, RandomPressesInEverySceneKeepTheGameSound) {
  settings::MemoryStore store;
  engine::SeededRandom random(kSeed);
  headless::Harness h(gameScenes(), store, random);
  Monkey monkey(kSeed);
  std::set<int> scenesSeen;
  int scoreScreens = 0;
  int lastScene = -1;
  for (long frame = 0; frame < kFrames; ++frame) {
    monkey.act(h.engine());
    h.step();
    h.media().clearAudioLog();  // unread here; it would grow by a record a frame
    const int scene = h.engine().activeSceneIndex();
    if (scene != lastScene && scene == build::kScore) ++scoreScreens;
    lastScene = scene;
    scenesSeen.insert(scene);
    if (const auto problem = gameProblem(h)) {
      FAIL() << "frame " << frame << " in scene " << h.engine().activeSceneName() << ": "
             << *problem << " (seed " << kSeed << ")";
    }
  }
  EXPECT_EQ(scenesSeen,
            (std::set<int>{build::kIntro, build::kMainMenu, build::kPlay1, build::kPlay2,
                           build::kPlay3, build::kScore, build::kPractice}));
  EXPECT_GT(scoreScreens, 0) << "the monkey never finished a quiz";
}

}  // namespace
}  // namespace ms
