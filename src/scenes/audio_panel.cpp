#include "scenes/audio_panel.hpp"

#include "audio/dont_destroy.hpp"
#include "audio/music.hpp"
#include "audio/switch_pair.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::GameObject;

// Two rows of 150 px switches, 36 px apart, just above the banner.
constexpr int kPanelY = 1362;
constexpr int kRowH = 150;

struct SwitchRow {
  GameObject* on;
  GameObject* off;
};

struct SwitchNames {
  std::string_view on, off;  // what a screen reader calls the two switches
};

SwitchRow addSwitchRow(Engine& e, GameObject& panel, int y, const char* icon, const char* onName,
                       const char* offName, SwitchNames spoken) {
  kit::picture(e, std::string(icon) + "Icon", {90, y + 20, 110, 110}, std::string(icon) + ".png",
               &panel);
  // TRANSLATORS: the two switches beside the music and the sound pictures.
  GameObject& on = kit::toggle(e, onName, {230, y, 360, kRowH}, kit::N_("On"), &panel);
  GameObject& off = kit::toggle(e, offName, {630, y, 360, kRowH}, kit::N_("Off"), &panel);
  on.access.name = e.tr(spoken.on);
  off.access.name = e.tr(spoken.off);
  return {&on, &off};
}

}  // namespace

void buildAudioPanel(Engine& e) {
  GameObject& root = e.createObject("DontDestroy");
  auto& keeper = root.addComponent<DontDestroy>();

  GameObject& game = e.createObject("game", &root);
  game.rect = {60, kPanelY, 960, 380};
  game.look.background = theme::kPanel;
  game.look.border = theme::kOutline;
  game.look.borderWidth = 6;
  game.look.radius = 48;
  game.look.z = 1;
  auto& music = game.addComponent<Music>();
  const SwitchRow musicRow = addSwitchRow(e, game, kPanelY + 22, "music", "toggle", "toggleOff",
                                          {kit::N_("Music on"), kit::N_("Music off")});
  const SwitchRow soundRow =
      addSwitchRow(e, game, kPanelY + 22 + kRowH + 36, "sound", "toggleS", "toggleSOff",
                   {kit::N_("Sound on"), kit::N_("Sound off")});
  music.toggle = *musicRow.on;
  music.toggleOff = *musicRow.off;
  music.toggleS = *soundRow.on;
  music.toggleSOff = *soundRow.off;
  wireSwitchPair(*musicRow.on, *musicRow.off, music.action(&Music::ToggleMusic));
  wireSwitchPair(*soundRow.on, *soundRow.off, music.action(&Music::ToggleSound));

  keeper.game = game;
  // No code starts these: they play from creation and are only paused and
  // unpaused by the switches.
  keeper.myAudio = kit::sound(e, "myAudio", "sounds/music.ogg",
                              {.playOnCreate = true, .loop = true, .volume = 0.45f}, &root);
  keeper.mySound = kit::sound(e, "mySound", "sounds/ambient.ogg",
                              {.playOnCreate = true, .loop = true, .volume = 0.6f}, &root);
}

}  // namespace ms
