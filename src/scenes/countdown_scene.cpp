#include "scenes/countdown_scene.hpp"

#include <cstddef>
#include <string>

#include "audio/dont_destroy.hpp"
#include "menu/choice_group.hpp"
#include "menu/countdown_screen.hpp"
#include "menu/progress_texts.hpp"
#include "quiz/countdown_choice.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::GameObject;

// Two big choices a row, 40 px apart, as the menu's own choices.
constexpr int kChoiceW = 460, kChoiceH = 220, kGap = 40;
constexpr int kChoiceX = (theme::kCanvasW - 2 * kChoiceW - kGap) / 2;
constexpr int kChoiceTop = 300;

ui::Rect choiceRect(std::size_t i) {
  const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
  return {kChoiceX + column * (kChoiceW + kGap), kChoiceTop + row * (kChoiceH + kGap), kChoiceW,
          kChoiceH};
}

// "10 s" on the button, "10 seconds" to a screen reader; "No limit" for none.
GameObject& choiceButton(Engine& e, std::size_t i) {
  const int choice = quiz::kCountdownChoices[i];
  if (choice == quiz::kCountdownOff) {
    // TRANSLATORS: the parents' choice of a quiz without a countdown: no
    // time limit, no question runs out of time.
    return kit::button(e, "countdownOff", choiceRect(i), kit::N_("No limit"), theme::kLilac, 72);
  }
  const std::string seconds = std::to_string(choice);
  GameObject& o =
      kit::button(e, "countdown" + seconds, choiceRect(i),
                  progress_text::fill(e.tr(kit::N_("{} s")), {seconds}), theme::kSky, 96);
  // TRANSLATORS: a screen reader's name of the choice "10 s" of the quiz countdown.
  constexpr engine::PluralText kSaid = engine::NP_("{} second", "{} seconds");
  o.access.name = progress_text::fill(e.trn(kSaid, static_cast<unsigned long>(choice)), {seconds});
  return o;
}

}  // namespace

void buildCountdownScene(Engine& e) {
  kit::backdrop(e);
  // TRANSLATORS: the title of the parents' page that sets the quiz's countdown.
  kit::label(e, "title", {40, 30, 1000, 110}, kit::N_("Quiz countdown"), 88, theme::kOutline);
  auto& screen = e.createObject("CountdownScreen").addComponent<CountdownScreen>();
  if (const DontDestroy* persistent = DontDestroy::instance(e)) screen.menuPanel = persistent->game;
  kit::label(e, "lblCountdown", {40, 170, 1000, 100}, kit::N_("Time for each question"), 56,
             theme::kInkSoft);
  std::vector<GameObject*> buttons;
  for (std::size_t i = 0; i < screen.choices.size(); ++i) {
    GameObject& o = choiceButton(e, i);
    screen.choices[i] = o;
    buttons.push_back(&o);
  }
  wireChoiceGroup(buttons, screen.action(&CountdownScreen::Choose));
  // Under the choices, what "No limit" does.
  kit::label(e, "txtNoLimit", {40, 860, 1000, 60},
             kit::N_("No limit: no countdown and no time-outs."), 40, theme::kInkSoft);
  kit::label(e, "txtStillTimed", {40, 930, 1000, 60},
             kit::N_("The time of each answer is still kept."), 40, theme::kInkSoft);
  auto& back = kit::button(e, "back", {290, 1520, 500, 180}, kit::N_("Back"), theme::kPlay, 84);
  back.button()->onClick(screen.action(&CountdownScreen::Back));
}

}  // namespace ms
