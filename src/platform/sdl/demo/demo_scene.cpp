/*
 * Builds one screen by creating named objects in the engine and setting their rectangles, looks
 * and components. The helpers stack: answer and toggle start from label, then add a face and a
 * press handler. The status label has to exist before the answers and toggles, because their
 * handlers keep an ObjectRef to it and write the pressed object's name there.
 */
#include "platform/sdl/demo/demo_scene.hpp"

#include "platform/engine/engine.hpp"

namespace ms::sdl::demo {
namespace {

using engine::GameObject;
using engine::ObjectRef;
using ui::rgb;

constexpr ui::Color kInk = rgb(0x1d2b3a);

GameObject& label(engine::Engine& e, const char* name, ui::Rect rect, const char* text, int size,
                  ui::Align align = ui::Align::Center) {
  GameObject& o = e.createObject(name);
  o.rect = rect;
  o.look.fontSize = size;
  o.look.align = align;
  o.look.textColor = kInk;
  o.addText(text);
  return o;
}

GameObject& answer(engine::Engine& e, const char* name, int y, const char* text, ObjectRef status) {
  GameObject& o = label(e, name, {190, y, 700, 230}, text, 120);
  o.look.background = rgb(0xbfe3f8);
  o.look.border = rgb(0x2f6fb8);
  o.look.borderWidth = 6;
  o.look.radius = 40;
  // The handler runs long after this call, so it captures its own string and not the `name`
  // pointer.
  std::string pressed = std::string("pressed ") + name;
  o.addButton().onClick([status, pressed] { status.setText(pressed); });
  return o;
}

void toggle(engine::Engine& e, const char* name, int x, const char* text, bool on,
            ObjectRef status) {
  GameObject& o = label(e, name, {x, 1540, 440, 120}, text, 64);
  o.look.background = rgb(0xe9e4da);
  o.look.fillColor = rgb(0xa8e0b8);
  o.look.radius = 30;
  ui::Toggle& t = o.addToggle();
  t.setOn(on);
  std::string pressed = std::string("pressed ") + name;
  ObjectRef self(o);
  t.onPress([self, status, pressed] {
    // The object is looked up again at the press, and the flip is skipped if it is gone. The
    // status text is set either way.
    if (GameObject* g = self.get()) g->toggle()->setOn(!g->toggle()->isOn());
    status.setText(pressed);
  });
}

void image(engine::Engine& e, const char* name, ui::Rect rect, const char* file) {
  GameObject& o = e.createObject(name);
  o.rect = rect;
  o.addImage(file);
}

}  // namespace

void buildShowcase(engine::Engine& e, const std::string& videoClip) {
  GameObject& background = e.createObject("Background");
  background.rect = {0, 0, ui::kCanvasWidth, ui::kCanvasHeight};
  background.look.background = rgb(0xfdf6e3);
  // SceneDrawer paints in ascending z, so a low value puts the page behind objects with a higher
  // one.
  background.look.z = -10;

  label(e, "Title", {60, 40, 820, 180}, "Math Sprint", 100, ui::Align::Left);
  GameObject& intro = e.createObject("Intro");
  intro.rect = {910, 24, 135, 240};
  intro.look.background = rgb(0x24303d);
  intro.look.radius = 12;
  intro.addVideo(videoClip);

  GameObject& prompt = label(e, "Prompt", {90, 290, 900, 240}, "7 + 5 = ?", 150);
  prompt.look.background = rgb(0xffffff);
  prompt.look.border = rgb(0xd8cfc0);
  prompt.look.borderWidth = 6;
  prompt.look.radius = 48;

  GameObject& bar = e.createObject("Bar");
  bar.rect = {90, 560, 760, 56};
  bar.look.background = rgb(0xe6e0d4);
  bar.look.radius = 28;
  bar.look.fillColor = rgb(0x3a9ad9);
  bar.look.fillWarmColor = rgb(0xf08a24);
  bar.addImage("").setFill(0.4f);
  label(e, "Countdown", {870, 540, 120, 96}, "4", 80);

  GameObject& status = label(e, "Status", {90, 1670, 900, 70}, "Tap a button", 48);
  const ObjectRef statusRef(status);
  answer(e, "Answer1", 650, "12", statusRef);
  // SceneDrawer takes a button that is not interactable as the chosen one, so this answer gets the
  // ring and the check badge.
  answer(e, "Answer2", 920, "11", statusRef).button()->setInteractable(false);
  answer(e, "Answer3", 1190, "13", statusRef);
  // Markers stand beside their answers: the first spans y 650 to 880 with its middle at 765, and
  // so does 700 plus half of 130. Moving an answer means moving its marker too.
  image(e, "Tick", {910, 700, 130, 130}, "tick.png");
  image(e, "Cross", {910, 970, 130, 130}, "cross.png");

  label(e, "Right", {90, 1440, 420, 90}, "Right: 3", 64, ui::Align::Left);
  label(e, "Wrong", {570, 1440, 420, 90}, "Wrong: 1", 64, ui::Align::Right);
  toggle(e, "MusicToggle", 90, "Music", true, statusRef);
  toggle(e, "SoundToggle", 550, "Sound", false, statusRef);
}

}  // namespace ms::sdl::demo
