#include "scenes/progress_scene.hpp"

#include <string>

#include "audio/dont_destroy.hpp"
#include "audio/switch_pair.hpp"
#include "menu/practice_bar_switch.hpp"
#include "menu/progress_screen.hpp"
#include "menu/progress_texts.hpp"
#include "scenes/progress_chart.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::GameObject;

void addFacts(Engine& e, ProgressScreen& screen) {
  kit::label(e, "lblFacts", {40, 926, 1000, 56}, kit::N_("Facts most often missed"), 44,
             theme::kInkSoft);
  for (int i = 0; i < ProgressScreen::kFacts; ++i) {
    const int column = i / 5, line = i % 5;
    auto& fact = kit::label(e, "fact" + std::to_string(i),
                            {40 + column * 510, 992 + line * 56, 500, 54}, "", 38);
    fact.look.align = ui::Align::Left;
    screen.facts[static_cast<std::size_t>(i)] = fact;
  }
}

// The parents' choice of a countdown bar in practice: an On and an Off
// switch as the menu's music and sound have, under its question.
void addPracticeBarSwitch(Engine& e) {
  // TRANSLATORS: the parents' question above their On and Off switches.
  kit::label(e, "lblPracticeBar", {40, 1276, 1000, 50}, kit::N_("Countdown bar in practice"), 40,
             theme::kInkSoft);
  auto& choice = e.createObject("PracticeBarSwitch").addComponent<PracticeBarSwitch>();
  GameObject& on = kit::toggle(e, "practiceBarOn", {150, 1330, 360, 150}, kit::N_("On"));
  GameObject& off = kit::toggle(e, "practiceBarOff", {570, 1330, 360, 150}, kit::N_("Off"));
  // What a screen reader calls the two switches.
  on.access.name = e.tr(kit::N_("Countdown bar in practice on"));
  off.access.name = e.tr(kit::N_("Countdown bar in practice off"));
  choice.on = on;
  choice.off = off;
  wireSwitchPair(on, off, choice.action(&PracticeBarSwitch::Store));
}

}  // namespace

void buildProgressScene(Engine& e) {
  kit::backdrop(e);
  kit::label(e, "title", {40, 20, 1000, 110}, kit::N_("Progress"), 88, theme::kOutline);
  auto& screen = e.createObject("ProgressScreen").addComponent<ProgressScreen>();
  if (const DontDestroy* persistent = DontDestroy::instance(e)) screen.menuPanel = persistent->game;
  addProgressChart(e, screen);
  screen.thisWeek = kit::label(e, "txtWeek", {40, 836, 1000, 44}, "", 40);
  screen.allTime = kit::label(e, "txtAllTime", {40, 880, 1000, 44}, "", 40);
  addFacts(e, screen);
  addPracticeBarSwitch(e);
  // The parents' row: Timer, Back, Children and Facts.
  auto& back = kit::button(e, "back", {290, 1520, 215, 180}, kit::N_("Back"), theme::kPlay, 48);
  back.button()->onClick(screen.action(&ProgressScreen::Back));
  // TRANSLATORS: the progress screen's button to the grid of every fact, and its title.
  auto& grid = kit::button(e, "btnFacts", {825, 1520, 215, 180}, kit::N_("Facts"), theme::kSky, 38);
  grid.button()->onClick(screen.action(&ProgressScreen::Facts));
  constexpr ui::Rect kTimer{40, 1520, 215, 180};
  // TRANSLATORS: the progress screen's button to the choice of the quiz's countdown.
  auto& timer = kit::button(e, "btnCountdown", kTimer, kit::N_("Timer"), theme::kSky, 38);
  timer.button()->onClick(screen.action(&ProgressScreen::Countdown));
  // TRANSLATORS: the progress screen's button to the family's children, and its title.
  auto& children =
      kit::button(e, "btnChildren", {540, 1520, 250, 180}, kit::N_("Children"), theme::kSun, 38);
  children.button()->onClick(screen.action(&ProgressScreen::Children));
}

}  // namespace ms
