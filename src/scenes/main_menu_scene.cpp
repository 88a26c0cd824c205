#include "scenes/main_menu_scene.hpp"

#include "menu/choice_group.hpp"
#include "menu/difficulty_set.hpp"
#include "menu/family.hpp"
#include "menu/loader.hpp"
#include "menu/parents_gate.hpp"
#include "menu/play_band.hpp"
#include "menu/practice_loader.hpp"
#include "menu/resume.hpp"
#include "scenes/audio_panel.hpp"
#include "scenes/family_scenes.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::GameObject;

// The band between "Mix them all" (bottom 860) and the audio panel (top
// 1362): Play and Continue share it with even room around them, Play alone
// sits in its middle.
constexpr ui::Rect kPlayWithContinue{170, 907, 740, 200};
constexpr ui::Rect kContinue{170, 1154, 740, 160};
constexpr ui::Rect kPlayAlone{170, 1011, 740, 200};

void addLevelButtons(Engine& e, DifficultySet& set) {
  kit::label(e, "lblLevel", {40, 184, 1000, 64}, kit::N_("Choose a level"), 56, theme::kInkSoft);
  GameObject& easy = kit::button(e, "easy", {40, 262, 308, 150}, kit::N_("Easy"), theme::kMint, 64);
  GameObject& medium =
      kit::button(e, "medium", {386, 262, 308, 150}, kit::N_("Medium"), theme::kSun, 64);
  GameObject& hard =
      kit::button(e, "hard", {732, 262, 308, 150}, kit::N_("Hard"), theme::kCoral, 64);
  set.easy = easy;
  set.medium = medium;
  set.hard = hard;
  wireChoiceGroup({&easy, &medium, &hard}, set.action(&DifficultySet::ToggleDiff));
}

void addOperationButtons(Engine& e, DifficultySet& set) {
  kit::label(e, "lblOperation", {40, 432, 1000, 64}, kit::N_("Choose a sum"), 56, theme::kInkSoft);
  GameObject& plus = kit::button(e, "btn_plus", {40, 510, 220, 160}, "+", theme::kSky, 120);
  GameObject& minus = kit::button(e, "btn_minus", {300, 510, 220, 160}, "\u2212", theme::kSky, 120);
  GameObject& times = kit::button(e, "btn_x", {560, 510, 220, 160}, "\u00d7", theme::kSky, 120);
  GameObject& divide =
      kit::button(e, "btn_divide", {820, 510, 220, 160}, "\u00f7", theme::kSky, 120);
  GameObject& all =
      kit::button(e, "btn_all", {40, 710, 1000, 150}, kit::N_("Mix them all"), theme::kLilac, 68);
  // The signs said as words.
  plus.access.name = e.tr(kit::N_("Addition"));
  minus.access.name = e.tr(kit::N_("Subtraction"));
  times.access.name = e.tr(kit::N_("Multiplication"));
  divide.access.name = e.tr(kit::N_("Division"));
  set.btn_plus = plus;
  set.btn_minus = minus;
  set.btn_x = times;
  set.btn_divide = divide;
  set.btn_all = all;
  wireChoiceGroup({&plus, &minus, &times, &divide, &all}, set.action(&DifficultySet::ToggleBtn));
}

void addPlayAndContinue(Engine& e, DifficultySet& set) {
  auto& loader = e.createObject("Loader").addComponent<Loader>();
  const ui::Rect playRect = kPlayAlone;
  GameObject& p1 = kit::button(e, "play1_plus", playRect, kit::N_("Play Easy"), theme::kPlay, 96);
  GameObject& p2 = kit::button(e, "play2_plus", playRect, kit::N_("Play Medium"), theme::kPlay, 96);
  GameObject& p3 = kit::button(e, "play3_plus", playRect, kit::N_("Play Hard"), theme::kPlay, 96);
  p1.button()->onClick(loader.action(&Loader::Play1));
  p2.button()->onClick(loader.action(&Loader::Play2));
  p3.button()->onClick(loader.action(&Loader::Play3));
  // Only the chosen level's Play shows; the refresh decides from the first frame.
  for (GameObject* p : {&p1, &p2, &p3}) p->setShown(false);
  set.play1_plus = p1;
  set.play2_plus = p2;
  set.play3_plus = p3;

  GameObject& resume = kit::button(e, "resume", kContinue, kit::N_("Continue"), theme::kSun, 84);
  resume.button()->onClick(resume.addComponent<Resume>().action(&Resume::Continue));
  resume.setShown(false);
  set.resume = resume;

  // After the refresh (created later, so it runs later in the frame).
  auto& band = e.createObject("PlayBand").addComponent<PlayBand>();
  band.plays = {engine::ObjectRef(p1), engine::ObjectRef(p2), engine::ObjectRef(p3)};
  band.resume = resume;
  band.withContinue = kPlayWithContinue;
  band.alone = kPlayAlone;
}

// The parents' button, in the top right corner clear of every other button:
// round, 150 px across, with the ring that fills while it is held.
void addParentsButton(Engine& e) {
  constexpr ui::Rect kCorner{926, 4, 150, 150};
  GameObject& parents = e.createObject("btnParents");
  parents.rect = kCorner;
  parents.look.background = theme::kPanel;
  parents.look.border = theme::kOutline;
  parents.look.borderWidth = 5;
  parents.look.radius = kCorner.w / 2;
  parents.look.z = 20;
  parents.addPressArea();
  parents.access.name = e.tr(kit::N_("Parents"));
  auto& gate = parents.addComponent<ParentsGate>();
  // Its own label, so the round face's padding does not squeeze the word.
  kit::label(e, "lblParents", kCorner, kit::N_("Parents"), 30, theme::kInk, &parents).look.z = 22;
  auto& ring = e.createObject("ringParents", &parents);
  ring.rect = kCorner;
  ring.look.fillColor = theme::kPlay;
  ring.look.borderWidth = 14;  // the ring's thickness; its track (border colour) is clear
  ring.look.fillDirection = ui::FillDirection::Clockwise;
  ring.look.z = 21;
  ring.addImage("").setFill(0.0f);
  ring.setShown(false);
  gate.ring = ring;
  // Under the button, over the menu for a moment after a press too short.
  GameObject& hint = kit::label(e, "lblHoldHint", {456, 160, 620, 64},
                                kit::N_("Hold for 2 seconds"), 36, theme::kInk);
  hint.look.background = theme::kPanel;
  hint.look.border = theme::kOutline;
  hint.look.borderWidth = 3;
  hint.look.radius = 32;
  hint.look.z = 25;
  hint.setShown(false);
  gate.hint = hint;
}

// Practice, in the top left corner across from the parents' button: the
// band around Play keeps its even room for Play and Continue.
void addPracticeButton(Engine& e) {
  // TRANSLATORS: the menu's button for a practice round of the chosen sum,
  // drawn from the facts the child is learning.
  GameObject& practice =
      kit::button(e, "btnPractice", {30, 14, 350, 150}, kit::N_("Practice"), theme::kPlay, 54);
  practice.button()->onClick(
      practice.addComponent<PracticeLoader>().action(&PracticeLoader::Practice));
}

}  // namespace

void buildMainMenuScene(Engine& e) {
  kit::backdrop(e);
  // A family of two children or more sees who plays where the title is.
  if (family::children(e).size() >= 2) {
    addChildButton(e);
  } else {
    kit::label(e, "title", {400, 30, 510, 140}, "Math Sprint", 84, theme::kOutline);
  }
  addPracticeButton(e);
  auto& set = e.createObject("DifficultySet").addComponent<DifficultySet>();
  addLevelButtons(e, set);
  addOperationButtons(e, set);
  addPlayAndContinue(e, set);
  addParentsButton(e);
  buildAudioPanel(e);
}

}  // namespace ms
