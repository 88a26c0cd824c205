// A child's name typed by a parent on keys as big as a child's buttons (a
// keyboard's letters press the same keys), then the child's picture.
#include <string>

#include "audio/dont_destroy.hpp"
#include "menu/family.hpp"
#include "menu/family_screens.hpp"
#include "scenes/family_scenes.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::GameObject;

constexpr int kKeySide = 150;
constexpr int kKeyPitch = kKeySide + 35;
constexpr int kKeysLeft = 2;
constexpr int kKeysTop = 340;
constexpr int kKeysPerRow = 6;

// The letter a key types: a capital to begin the name or a word, then small.
std::string letterFor(const family::Draft& draft, char capital) {
  const bool begins = draft.name.empty() || draft.name.back() == ' ';
  return std::string(1, begins ? capital : static_cast<char>(capital - 'A' + 'a'));
}

void addLetterKeys(Engine& e, NameEntry& entry) {
  for (char c = 'A'; c <= 'Z'; ++c) {
    const int i = c - 'A';
    const ui::Rect r{kKeysLeft + (i % kKeysPerRow) * kKeyPitch,
                     kKeysTop + (i / kKeysPerRow) * kKeyPitch, kKeySide, kKeySide};
    GameObject& key =
        kit::button(e, std::string("key_") + c, r, std::string(1, c), theme::kSky, 72);
    key.button()->onClick(
        [&e, &entry, c] { entry.type(letterFor(e.context().get<family::Draft>(), c)); });
  }
  // The last row: Y and Z, then a wide space and a wide erase.
  const int lastRow = kKeysTop + 4 * kKeyPitch;
  const int wide = 2 * kKeySide + 35;
  // TRANSLATORS: the name keys' space bar and the key that erases the last letter.
  GameObject& space =
      kit::button(e, "key_space", {kKeysLeft + 2 * kKeyPitch, lastRow, wide, kKeySide},
                  kit::N_("Space"), theme::kSky, 46);
  space.button()->onClick([&entry] { entry.type(" "); });
  GameObject& erase =
      kit::button(e, "key_erase", {kKeysLeft + 4 * kKeyPitch, lastRow, wide, kKeySide},
                  kit::N_("Erase"), theme::kSun, 46);
  erase.button()->onClick(entry.action(&NameEntry::Erase));
}

}  // namespace

void buildChildNameScene(Engine& e) {
  kit::backdrop(e);
  const bool renaming = e.context().get<family::Draft>().child != 0;
  // TRANSLATORS: the title over the keys a parent types a child's name on.
  kit::label(e, "title", {40, 20, 1000, 100},
             renaming ? kit::N_("A new name") : kit::N_("The child's name"), 76, theme::kOutline);
  auto& entry = e.createObject("NameEntry").addComponent<NameEntry>();
  if (const DontDestroy* persistent = DontDestroy::instance(e)) entry.menuPanel = persistent->game;
  GameObject& field = kit::label(e, "txtName", {40, 130, 1000, 130}, "", 80, theme::kInk);
  field.look.background = theme::kPanel;
  field.look.border = theme::kOutline;
  field.look.borderWidth = 4;
  field.look.radius = 24;
  entry.field = field;
  entry.message = kit::label(e, "lblMessage", {40, 270, 1000, 56}, "", 40, theme::kWrong);
  addLetterKeys(e, entry);
  auto& back = kit::button(e, "back", {40, 1300, 480, 170}, kit::N_("Back"), theme::kPlay, 76);
  back.button()->onClick(entry.action(&NameEntry::Back));
  // TRANSLATORS: on to the child's picture, once the name is typed.
  auto& next = kit::button(e, "btnNext", {560, 1300, 480, 170}, kit::N_("Next"), theme::kPlay, 76);
  next.button()->onClick(entry.action(&NameEntry::Next));
}

void buildChildPictureScene(Engine& e) {
  kit::backdrop(e);
  const family::Draft& draft = e.context().get<family::Draft>();
  // TRANSLATORS: the title over the animals a child's picture is chosen from.
  kit::label(e, "title", {40, 20, 1000, 100}, kit::N_("Pick a picture"), 76, theme::kOutline);
  GameObject& name = kit::label(e, "txtName", {40, 120, 1000, 70}, "", 56, theme::kInk);
  name.text()->set(draft.name);
  auto& choice = e.createObject("PictureChoice").addComponent<PictureChoice>();
  if (const DontDestroy* persistent = DontDestroy::instance(e)) choice.menuPanel = persistent->game;
  for (int i = 0; i < family::kPictures; ++i) {
    const ui::Rect r{40 + (i % 4) * 260, 220 + (i / 4) * 260, 220, 220};
    GameObject& animal = kit::button(e, "picture" + std::to_string(i), r, "", theme::kPanel, 40);
    animal.access.name = e.tr(family::pictureName(i));
    if (i == draft.picture) animal.look.borderWidth = 14;  // the one the child has now
    kit::picture(e, "animal" + std::to_string(i), {r.x + 20, r.y + 20, 180, 180},
                 family::pictureFile(i), &animal);
    animal.button()->onClick([&choice, i] { choice.pick(i); });
  }
  choice.message = kit::label(e, "lblMessage", {40, 760, 1000, 60}, "", 40, theme::kWrong);
  auto& back = kit::button(e, "back", {290, 1520, 500, 180}, kit::N_("Back"), theme::kPlay, 84);
  back.button()->onClick(choice.action(&PictureChoice::Back));
}

}  // namespace ms
