#pragma once
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/random.hpp"
#include "platform/engine/scenes.hpp"
#include "quiz/question_source.hpp"
#include "quiz/quiz_state.hpp"

namespace ms::quiztest {

// Scripted draws (strict: an unplanned or out-of-range draw throws) that also
// remember the range of every draw, so a test can check which ranges the game
// asked for. `lenient()` lets teardown draw freely (seeded draws once the
// script is used up), so a test that stops mid-pause cannot turn into a crash
// while the scene is torn down.
class RecordingRandom final : public engine::RandomSource {
 public:
  void push(std::initializer_list<int> draws) { scripted_.push(draws); }
  int range(int a, int b) override;
  std::size_t remaining() const { return scripted_.remaining(); }
  const std::vector<std::pair<int, int>>& ranges() const { return ranges_; }
  void lenient() { lenient_ = true; }

 private:
  engine::ScriptedRandom scripted_;
  engine::SeededRandom fallback_{1};
  std::vector<std::pair<int, int>> ranges_;
  bool lenient_ = false;
};

// What a level-parameterised test needs of the level's templates.
struct LevelHooks {
  int level;
  void (*reset)(engine::Engine&);            // the level's Reset
  std::span<const std::string_view> layout;  // its layouts, from support/answer_layout_table.hpp
  std::string_view promptName;               // the prompt object's name in its scene
};
const LevelHooks& hooks(int level);

// First layout index at which the level's right answer is on `slot`.
int layoutIndexFor(int level, std::string_view slot);

struct QuizSceneOptions {
  std::array<std::string, 3> slotNames{"1", "2", "3"};  // names of the clickable slot objects
};

// Makes the question source handed to the controller as the scene is built;
// an empty one keeps the level generator.
using SourceMaker = std::function<std::unique_ptr<quiz::QuestionSource>()>;

// Build index 0 "Play": a minimal quiz scene of the level, objects in this
// order: the countdown bar "bar" (ahead of the controller, so its copy equals
// the countdown the controller counts down to in the same frame and holds
// still from the very frame game time stops), "controller" (the level's
// controller, every reference set), the
// texts "txtCorrect", "txtInCorrect", the prompt, "txtDifficulty", the hidden
// markers "firstCorrect" ... "thirdInCorrect", the clickable slots (with press
// areas), the hidden reveal copies "1st", "2st", "3st", the sound sources
// "audioCorrect" and "audioUnCorrect" and "txtTime".
// Then 1 "MainMenu" and 2 "Score", each with a single empty object.
// The options and the source are read as the scene is built (they must
// outlive the registry).
engine::SceneRegistry quizScenes(int level, const QuizSceneOptions& options,
                                 const SourceMaker& source);

// Only the six slot objects of a level, all shown and all with press areas:
// "1", "2", "3" clickable, "1st", "2st", "3st" reveal copies, each showing "?".
engine::SceneRegistry slotScenes(int level);

// Only a countdown bar "bar", its image at fill 0.5.
engine::SceneRegistry barScenes();

}  // namespace ms::quiztest
