#include "scenes/quiz_scene.hpp"

#include <array>

#include "menu/back_to_menu.hpp"
#include "menu/practice_bar_switch.hpp"
#include "menu/practice_loader.hpp"
#include "menu/quiz_narrator.hpp"
#include "practice/practice_source.hpp"
#include "quiz/answer_slot.hpp"
#include "quiz/bar.hpp"
#include "quiz/countdown_text.hpp"
#include "quiz/quiz_controller.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::GameObject;

// The faces stand in the middle of the canvas; the marks sit in the margin
// on their right, clear of the faces.
constexpr int kSlotW = 660;
constexpr int kSlotX = (theme::kCanvasW - kSlotW) / 2;
constexpr int kSlotH = 250;
constexpr std::array<int, 3> kSlotY{880, 1170, 1460};  // 40 px between slots
constexpr int kMarkerSize = 160;
constexpr int kMarkerX = kSlotX + kSlotW + 20;

// Takes a slot index from 0 to 2. The array access is not range checked.
ui::Rect slotRect(int slot) {
  return {kSlotX, kSlotY[static_cast<std::size_t>(slot)], kSlotW, kSlotH};
}

// Centres the mark on its slot's height: (250 - 160) / 2 = 45, so the mark of slot 0 starts at y
// 925.
ui::Rect markerRect(int slot) {
  return {kMarkerX, kSlotY[static_cast<std::size_t>(slot)] + (kSlotH - kMarkerSize) / 2,
          kMarkerSize, kMarkerSize};
}

// A big answer face. Clickable slots take presses; reveal copies look the
// same but calmer, so the child sees the question is closed.
GameObject& answerFace(Engine& e, std::string name, int slot, bool reveal) {
  auto& o = kit::label(e, std::move(name), slotRect(slot), "", 140);
  o.look.background = reveal ? theme::kSky : theme::kPanel;
  o.look.border = theme::kOutline;
  o.look.borderWidth = 8;
  o.look.radius = theme::kRadius;
  o.look.z = 20;
  if (!reveal) o.addPressArea();
  return o;
}

GameObject& marker(Engine& e, std::string name, int slot, const char* image) {
  auto& o = kit::picture(e, std::move(name), markerRect(slot), image);
  o.setShown(false);
  return o;
}

// `slot` 1 to 3.
void addSlotPair(Engine& e, const quiz::LevelRules& level, int slot, engine::ObjectRef& clickable,
                 engine::ObjectRef& reveal) {
  static const std::array<const char*, 3> kRevealNames{"a1", "b1", "c1"};
  const auto at = static_cast<std::size_t>(slot - 1);
  auto& face = answerFace(e, std::string(quiz::kSlotNames[at]), slot - 1, false);
  face.addComponent<AnswerSlot>(level, slot, false);
  clickable = face;
  auto& copy = answerFace(e, kRevealNames[at], slot - 1, true);
  copy.addComponent<AnswerSlot>(level, slot, true);
  copy.setShown(false);
  reveal = copy;
}

// The countdown's number and bar, for a round a parent chose to run without them.
void hideCountdown(Engine& e) {
  for (const char* quiet : {"txtTime", "bar", "barTrack"}) {
    if (GameObject* o = e.find(quiet)) o->setShown(false);
  }
}

}  // namespace

QuizController& buildQuizScene(Engine& e, const quiz::LevelRules& level) {
  // The countdown a parent chose; a practice round runs its own quiet clock.
  const QuizController::RoundStyle style = level.level == kPracticeLevel
                                               ? QuizController::RoundStyle{}
                                               : QuizController::quizStyle(e.settings());
  kit::backdrop(e);
  auto& menu = kit::button(e, "btnMenu", {36, 36, 250, 150}, kit::N_("Menu"), theme::kLilac, 64);
  if (level.level == kPracticeLevel) {
    menu.button()->onClick(menu.addComponent<LeaveRound>().action(&LeaveRound::Menu));
  } else {
    menu.button()->onClick(menu.addComponent<BackToMenu>().action(&BackToMenu::Menu));
  }

  // The bar comes before the controller: it reads the countdown before this
  // frame's step, so it holds still when a feedback pause stops game time.
  auto& track = e.createObject("barTrack");
  track.rect = {90, 740, 900, 64};
  track.look.background = theme::kBarTrack;
  track.look.radius = 32;
  track.look.z = 5;
  auto& bar = e.createObject("bar");
  bar.rect = track.rect;
  bar.look.fillColor = theme::kBarFill;
  bar.look.fillWarmColor = theme::kBarWarm;
  bar.look.radius = 32;
  bar.look.z = 6;
  bar.addImage("");
  if (level.level == kPracticeLevel) {
    bar.addComponent<Bar>(kPracticeLevel);
  } else {
    bar.addComponent<Bar>();
  }

  constexpr std::array<const char*, kPracticeLevel> kControllerNames{
      "GameController", "GameController2", "GameController3", "PracticeController"};
  auto& ctl = e.createObject(kControllerNames[static_cast<std::size_t>(level.level - 1)])
                  .addComponent<QuizController>(level);
  auto& narrator = e.createObject("QuizNarrator").addComponent<QuizNarrator>();
  narrator.level = level.level;
  ctl.txtDifficulty = kit::label(e, "txtDifficulty", {310, 36, 734, 150}, "", 60, theme::kInkSoft);

  // The two counters are one shape, 540 px apart, each about the middle of
  // its half: they sit evenly either side of the centre.
  constexpr int kCounterX = 172, kHalf = 540;
  kit::picture(e, "iconCorrect", {kCounterX, 215, 110, 110}, "tick.png");
  ctl.txtCorrect = kit::label(e, "txtCorrect", {kCounterX + 130, 205, 220, 130}, "0", 100);
  ctl.txtCorrect->look.align = ui::Align::Left;
  kit::picture(e, "iconInCorrect", {kCounterX + kHalf, 215, 110, 110}, "cross.png");
  ctl.txtInCorrect =
      kit::label(e, "txtInCorrect", {kCounterX + kHalf + 130, 205, 220, 130}, "0", 100);
  ctl.txtInCorrect->look.align = ui::Align::Left;

  ctl.prompt =
      kit::label(e, level.level == 1 ? "operations" : "txtVypis", {30, 360, 1020, 230}, "", 170);

  ctl.txtTime = kit::label(e, "txtTime", {390, 610, 300, 110},
                           quiz::countdownText(style.questionSeconds), 84, theme::kInkSoft);
  narrator.countdown = ctl.txtTime;

  addSlotPair(e, level, 1, ctl.a, ctl.a1);
  addSlotPair(e, level, 2, ctl.b, ctl.b1);
  addSlotPair(e, level, 3, ctl.c, ctl.c1);
  ctl.firstCorrect = marker(e, "firstCorrect", 0, "tick.png");
  ctl.secondCorrect = marker(e, "secondCorrect", 1, "tick.png");
  ctl.thirdCorrect = marker(e, "thirdCorrect", 2, "tick.png");
  ctl.firstInCorrect = marker(e, "firstInCorrect", 0, "cross.png");
  ctl.secondInCorrect = marker(e, "secondInCorrect", 1, "cross.png");
  ctl.thirdInCorrect = marker(e, "thirdInCorrect", 2, "cross.png");

  ctl.audioCorrect = kit::sound(e, "audioCorrect", "sounds/right.ogg");
  ctl.audioUnCorrect = kit::sound(e, "audioUnCorrect", "sounds/wrong.ogg", {.volume = 0.8f});
  if (level.level != kPracticeLevel) {
    ctl.setRoundStyle(style);
    if (!style.countdown) hideCountdown(e);
  }
  return ctl;
}

void buildPracticeScene(Engine& e) {
  QuizController& ctl = buildQuizScene(e, quiz::kPractice);
  ctl.setQuestionSource(std::make_unique<practice::PracticeSource>(
      e.journal(), practice::chosenOperations(e.settings())));
  ctl.setRoundStyle({.countdown = false, .endScene = build::kPracticeScoreName});
  // The time is measured quietly: no number and no bar to race, unless a
  // parent chose to show them. Either way no question times out.
  if (!practiceShowsBar(e.settings())) hideCountdown(e);
}

}  // namespace ms
