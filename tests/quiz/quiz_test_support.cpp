/*
 * Builds the small scenes the quiz tests run in and gives them one run-time interface to code that
 * is templated on the level. A registry only stores builder functions; the objects, their
 * components and the controller's references come into being when the engine builds the scene.
 * Run-time level numbers are turned into template arguments by the builders and by the hooks
 * table. RecordingRandom stands between the game and its scripted draws and notes each range asked
 * for.
 */
#include "quiz_test_support.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"
#include "quiz/answer_slot.hpp"
#include "quiz/bar.hpp"
#include "quiz/quiz_controller.hpp"
#include "support/answer_layout_table.hpp"

namespace ms::quiztest {
namespace {

// The level's eighteen slot classes by their game names.
template <int Level>
struct SlotClasses;
// The primary template is only declared, so using a level without a specialisation fails to
// compile. The S classes go on the clickable slots, the R classes on the reveal copies.
template <>
struct SlotClasses<1> {
  using S1 = Instances_plus1;
  using S2 = Instances_plus2;
  using S3 = Instances_plus3;
  using R1 = Instances_plus1st;
  using R2 = Instances_plus2st;
  using R3 = Instances_plus3st;
};
// From level 2 on the class names carry the slot digit and then the level digit: Instances_plus32
// is slot 3 of level 2, not slot 32.
template <>
struct SlotClasses<2> {
  using S1 = Instances_plus12;
  using S2 = Instances_plus22;
  using S3 = Instances_plus32;
  using R1 = Instances_plus12st;
  using R2 = Instances_plus22st;
  using R3 = Instances_plus32st;
};
template <>
struct SlotClasses<3> {
  using S1 = Instances_plus13;
  using S2 = Instances_plus23;
  using S3 = Instances_plus33;
  using R1 = Instances_plus13st;
  using R2 = Instances_plus23st;
  using R3 = Instances_plus33st;
};

engine::GameObject& textObject(engine::Engine& e, std::string name) {
  engine::GameObject& o = e.createObject(std::move(name));
  o.addText();
  return o;
}

engine::GameObject& hiddenObject(engine::Engine& e, std::string name) {
  engine::GameObject& o = e.createObject(std::move(name));
  o.setShown(false);
  return o;
}

// The "?" is a placeholder, so a test can tell a slot that has been written to from one that has
// not.
template <class SlotClass>
engine::GameObject& slotObject(engine::Engine& e, std::string name, bool shown) {
  engine::GameObject& o = e.createObject(std::move(name));
  o.addText("?");
  o.addPressArea();
  o.addComponent<SlotClass>();
  o.setShown(shown);
  return o;
}

void addEmptyScene(engine::SceneRegistry& scenes, std::string name) {
  // The name is captured by copy because the builder runs after this function has returned.
  // "Score" gets one object called "Score-screen".
  scenes.add(name, [name](engine::Engine& e) { e.createObject(name + "-screen"); });
}

template <int Level>
void buildQuizScene(engine::Engine& e, const QuizSceneOptions& options, const SourceMaker& source) {
  using Slots = SlotClasses<Level>;
  engine::GameObject& bar = e.createObject("bar");
  bar.addImage("bar.png");
  bar.addComponent<Bar>();
  // The controller is created before the objects it refers to; its references are filled in below,
  // before the builder returns. Each assignment also creates its object, so reordering these lines
  // changes the object order of the scene.
  auto& ctrl = e.createObject("controller").addComponent<LevelController<Level>>();
  ctrl.txtCorrect = textObject(e, "txtCorrect");
  ctrl.txtInCorrect = textObject(e, "txtInCorrect");
  // These names must match the prompt names given in hooks(), through which tests can find the
  // prompt object.
  ctrl.prompt = textObject(e, Level == 1 ? "operations" : "txtVypis");
  ctrl.txtDifficulty = textObject(e, "txtDifficulty");
  ctrl.firstCorrect = hiddenObject(e, "firstCorrect");
  ctrl.secondCorrect = hiddenObject(e, "secondCorrect");
  ctrl.thirdCorrect = hiddenObject(e, "thirdCorrect");
  ctrl.firstInCorrect = hiddenObject(e, "firstInCorrect");
  ctrl.secondInCorrect = hiddenObject(e, "secondInCorrect");
  ctrl.thirdInCorrect = hiddenObject(e, "thirdInCorrect");
  // An option changes only the object's name, never its class: with {"1", "2", "x"} the third
  // object is still an S3 slot, but is called "x".
  ctrl.a = slotObject<typename Slots::S1>(e, options.slotNames[0], true);
  ctrl.b = slotObject<typename Slots::S2>(e, options.slotNames[1], true);
  ctrl.c = slotObject<typename Slots::S3>(e, options.slotNames[2], true);
  ctrl.a1 = slotObject<typename Slots::R1>(e, "1st", false);
  ctrl.b1 = slotObject<typename Slots::R2>(e, "2st", false);
  ctrl.c1 = slotObject<typename Slots::R3>(e, "3st", false);
  engine::GameObject& right = e.createObject("audioCorrect");
  right.addAudio("right.ogg");
  ctrl.audioCorrect = right;
  engine::GameObject& wrong = e.createObject("audioUnCorrect");
  wrong.addAudio("wrong.ogg");
  ctrl.audioUnCorrect = wrong;
  ctrl.txtTime = textObject(e, "txtTime");
  // The maker is called once per scene build, so a scene built again gets a new source, whose
  // ownership passes to the controller.
  if (source) ctrl.setQuestionSource(source());
}

// No controller or bar is made, so the slot components run on their own, and the reveal copies
// start shown, unlike in the quiz scene.
template <int Level>
void buildSlotScene(engine::Engine& e) {
  using Slots = SlotClasses<Level>;
  slotObject<typename Slots::S1>(e, "1", true);
  slotObject<typename Slots::S2>(e, "2", true);
  slotObject<typename Slots::S3>(e, "3", true);
  slotObject<typename Slots::R1>(e, "1st", true);
  slotObject<typename Slots::R2>(e, "2st", true);
  slotObject<typename Slots::R3>(e, "3st", true);
}

template <int Level>
LevelHooks hooksFor(std::string_view prompt) {
  // The prompt is kept as a view, so callers must pass text that lives as long as the hooks; the
  // string literals below do.
  return {Level, &LevelController<Level>::Reset, testsupport::answerLayouts(Level), prompt};
}

}  // namespace

int RecordingRandom::range(int a, int b) {
  // Noted before the draw is made, so the range is on record even when the scripted source throws.
  ranges_.emplace_back(a, b);
  // Even when lenient, what is left of the script is used up first; the seeded source only takes
  // over once it is empty.
  if (lenient_ && scripted_.remaining() == 0) return fallback_.range(a, b);
  return scripted_.range(a, b);
}

const LevelHooks& hooks(int level) {
  // Built on the first call and kept until the program ends, so the returned references stay
  // valid.
  static const std::array<LevelHooks, 3> all{hooksFor<1>("operations"), hooksFor<2>("txtVypis"),
                                             hooksFor<3>("txtVypis")};
  // Checked before the index is computed: level 0 would otherwise become -1 and wrap to a huge
  // size_t.
  if (level < 1 || level > 3) throw std::out_of_range("no such level");
  return all[static_cast<std::size_t>(level - 1)];
}

int layoutIndexFor(int level, std::string_view slot) {
  const auto layout = hooks(level).layout;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (layout[i] == slot) return static_cast<int>(i);
  }
  // Throwing stops a test with a mistyped slot name here, instead of letting it script a
  // meaningless index.
  throw std::out_of_range("no layout index puts the right answer on that slot");
}

engine::SceneRegistry quizScenes(int level, const QuizSceneOptions& options,
                                 const SourceMaker& source) {
  engine::SceneRegistry scenes;
  // The level is copied, but the options and the source are captured by reference and read only
  // when the scene is built. Passing a temporary for either leaves the builder with a dangling
  // reference.
  scenes.add("Play", [level, &options, &source](engine::Engine& e) {
    // A template argument must be a constant, hence one branch per level. Any other level matches
    // none and leaves the scene empty without an error.
    if (level == 1) buildQuizScene<1>(e, options, source);
    if (level == 2) buildQuizScene<2>(e, options, source);
    if (level == 3) buildQuizScene<3>(e, options, source);
  });
  addEmptyScene(scenes, "MainMenu");
  addEmptyScene(scenes, "Score");
  return scenes;
}

engine::SceneRegistry slotScenes(int level) {
  engine::SceneRegistry scenes;
  scenes.add("Slots", [level](engine::Engine& e) {
    if (level == 1) buildSlotScene<1>(e);
    if (level == 2) buildSlotScene<2>(e);
    if (level == 3) buildSlotScene<3>(e);
  });
  return scenes;
}

engine::SceneRegistry barScenes() {
  engine::SceneRegistry scenes;
  scenes.add("BarOnly", [](engine::Engine& e) {
    engine::GameObject& bar = e.createObject("bar");
    // Half full differs from both an empty and a full bar, so a test can see whether the component
    // has set either.
    bar.addImage("bar.png").setFill(0.5f);
    bar.addComponent<Bar>();
  });
  return scenes;
}

}  // namespace ms::quiztest
