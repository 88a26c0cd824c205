/*
 * Builds the places where a family's children appear: the menu's button for the one playing, the
 * page that picks who plays, and the parents' page to add, rename and remove. All three draw a
 * child with the same face, a button with picture and name. The pages read the children once while
 * being built and pass presses to their screen component, ChildPicker or ChildrenScreen, which
 * does the work. The menu button has no such component and loads the picker scene itself.
 */
#include "scenes/family_scenes.hpp"

#include <string>

#include "audio/dont_destroy.hpp"
#include "menu/family.hpp"
#include "menu/family_screens.hpp"
#include "names/build_list.hpp"
#include "scenes/scene_kit.hpp"

namespace ms {
namespace {

using engine::Engine;
using engine::GameObject;
using family::ChildRecord;

// A face without a caption of its own: the child's picture on the left (or
// on top), their name beside it, and the name for a screen reader.
GameObject& childFace(Engine& e, const std::string& name, ui::Rect rect, const ChildRecord& child,
                      int pictureSide, bool pictureOnTop, GameObject* parent = nullptr) {
  GameObject& face = kit::button(e, name, rect, "", theme::kPanel, 44, parent);
  // A default that suits the picker. The menu button and the parents' rows replace it with a
  // sentence saying what a press does.
  face.access.name = child.name;
  // Centres the picture on the axis that the name does not share. On top, a 465 px wide face with
  // a 200 px picture gives 132; at the side, a 150 px high face with a 130 px picture gives 10.
  const int inset = (pictureOnTop ? rect.w - pictureSide : rect.h - pictureSide) / 2;
  const ui::Rect picture = pictureOnTop
                               ? ui::Rect{rect.x + inset, rect.y + 14, pictureSide, pictureSide}
                               : ui::Rect{rect.x + 14, rect.y + inset, pictureSide, pictureSide};
  kit::picture(e, name + "Picture", picture, family::pictureFile(child.picture), &face);
  // The name takes what the picture leaves, starting 10 px after it and ending 10 px before the
  // edge. For a 300 px wide row with a 110 px picture, the text starts at 134 and is 156 wide.
  const ui::Rect text =
      pictureOnTop
          ? ui::Rect{rect.x + 10, rect.y + pictureSide + 24, rect.w - 20, rect.h - pictureSide - 34}
          : ui::Rect{rect.x + pictureSide + 24, rect.y, rect.w - pictureSide - 34, rect.h};
  // The name as typed: no catalogue has it.
  GameObject& label = kit::label(e, name + "Name", text, "", 44, theme::kInk, &face);
  label.text()->set(child.name);
  label.look.z = 31;
  return face;
}

// Hides nothing itself: it hands the persistent object's music and sound panel to the screen
// component. Without a persistent object the reference stays as it was.
void hideMenuPanel(Engine& e, engine::ObjectRef& panel) {
  if (const DontDestroy* persistent = DontDestroy::instance(e)) panel = persistent->game;
}

}  // namespace

void addChildButton(Engine& e) {
  const auto child = family::currentChild(e);
  // With no current child, or a single one, there is nobody to switch to and the menu gets no
  // button.
  if (!child || family::children(e).size() < 2) return;
  // Between Practice and Parents, where the title is for a family of one.
  GameObject& face = childFace(e, "btnChild", {415, 4, 476, 150}, *child, 130, false);
  // TRANSLATORS: what a screen reader says of the menu's picture of the child
  // who plays; {} is their name.
  std::string spoken = e.tr(kit::N_("{} plays: choose who is playing"));
  // The placeholder is looked up in the translated text, since its place differs by language. A
  // translation without {} is spoken unchanged, and a single replacement means that braces within
  // a name are not filled in again.
  if (const auto at = spoken.find("{}"); at != std::string::npos)
    spoken.replace(at, 2, child->name);
  face.access.name = spoken;
  face.button()->onClick([&e] { static_cast<void>(e.loadScene(build::kChildPickerName)); });
}

void buildChildPickerScene(Engine& e) {
  kit::backdrop(e);
  kit::label(e, "title", {40, 40, 1000, 120}, kit::N_("Who is playing?"), 84, theme::kOutline);
  auto& picker = e.createObject("ChildPicker").addComponent<ChildPicker>();
  hideMenuPanel(e, picker.menuPanel);
  const std::int64_t playing = family::current(e);
  const auto children = family::children(e);
  // Faces stop at kMostChildren even if the list is longer. They fill two columns from the left:
  // index 3 is column 1, row 1, at x 575, y 540.
  for (std::size_t i = 0; i < children.size() && i < family::kMostChildren; ++i) {
    const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
    GameObject& face =
        childFace(e, "child" + std::to_string(i), {40 + column * 535, 200 + row * 340, 465, 300},
                  children[i], 200, true);
    // The one playing now has the bold ring of a chosen button.
    if (children[i].id == playing) face.look.borderWidth = 14;
    // The id is copied into the handler because `children` is gone by the time a face is pressed.
    const std::int64_t id = children[i].id;
    face.button()->onClick([&picker, id] { picker.pick(id); });
  }
  auto& back = kit::button(e, "back", {290, 1560, 500, 160}, kit::N_("Back"), theme::kPlay, 84);
  back.button()->onClick(picker.action(&ChildPicker::Back));
}

namespace {

void addChildRows(Engine& e, ChildrenScreen& screen, GameObject& list) {
  const auto children = family::children(e);
  if (children.empty()) {
    // TRANSLATORS: the parents' list of children before any is named.
    auto& none = kit::label(e, "lblNoChild", {40, 160, 1000, 300},
                            kit::N_("No child has a name yet. The first name you add is the "
                                    "child who has played so far: their quizzes stay theirs."),
                            44, theme::kInkSoft, &list);
    none.look.align = ui::Align::Left;
    return;
  }
  // An only child can be renamed but has no remove button.
  const bool removable = children.size() > 1;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
    // A row is a 300 px face, a 35 px gap and a 150 px remove button, 485 in all, so the 520 pitch
    // leaves 35 between columns. Eight children make four rows, ending at 865; a fifth row would
    // start at 900 and cover the message line at 890.
    const int x = 40 + column * 520, y = 160 + row * 185;
    const ChildRecord& child = children[i];
    const std::string n = std::to_string(i);
    GameObject& face = childFace(e, "rename" + n, {x, y, 300, 150}, child, 110, false, &list);
    // TRANSLATORS: a screen reader's name of a child's row; {} is the name.
    std::string spoken = e.tr(kit::N_("Rename {}"));
    if (const auto at = spoken.find("{}"); at != std::string::npos)
      spoken.replace(at, 2, child.name);
    face.access.name = spoken;
    // Captures the whole record by value: `child` refers into a local vector that ends with this
    // function. The screen therefore receives the child as it was when the page was built.
    face.button()->onClick([&screen, child] { screen.rename(child); });
    if (!removable) continue;
    GameObject& remove =
        kit::button(e, "remove" + n, {x + 335, y, 150, 150}, "\u00d7", theme::kCoral, 96, &list);
    std::string removeSpoken = e.tr(kit::N_("Remove {}"));
    if (const auto at = removeSpoken.find("{}"); at != std::string::npos) {
      removeSpoken.replace(at, 2, child.name);
    }
    remove.access.name = removeSpoken;
    remove.button()->onClick([&screen, child] { screen.askToRemove(child); });
  }
}

// The panel has no parent, while the rows and the page's buttons sit under `list`, so the screen
// can treat the two apart. Positions are in page coordinates even for the panel's children: the
// buttons at y 870 to 1040 lie inside a panel that spans 480 to 1080.
void addRemoveQuestion(Engine& e, ChildrenScreen& screen) {
  GameObject& question = e.createObject("question");
  question.rect = {60, 480, 960, 600};
  question.look.background = theme::kPanel;
  question.look.border = theme::kOutline;
  question.look.borderWidth = 6;
  question.look.radius = 48;
  question.look.z = 40;
  screen.question = question;
  GameObject& text =
      kit::label(e, "lblQuestion", {100, 520, 880, 300}, "", 52, theme::kInk, &question);
  text.look.z = 41;
  screen.questionText = text;
  // TRANSLATORS: the parents' answers to "Remove ...?".
  auto& yes = kit::button(e, "btnRemove", {100, 870, 400, 170}, kit::N_("Remove"), theme::kCoral,
                          64, &question);
  auto& no =
      kit::button(e, "btnKeep", {580, 870, 400, 170}, kit::N_("Keep"), theme::kMint, 64, &question);
  // Panel 40, text 41, buttons 42: the answers must stay above the panel they lie on.
  yes.look.z = no.look.z = 42;
  yes.button()->onClick(screen.action(&ChildrenScreen::Remove));
  no.button()->onClick(screen.action(&ChildrenScreen::Keep));
}

}  // namespace

void buildChildrenScene(Engine& e) {
  kit::backdrop(e);
  kit::label(e, "title", {40, 20, 1000, 110}, kit::N_("Children"), 88, theme::kOutline);
  auto& screen = e.createObject("ChildrenScreen").addComponent<ChildrenScreen>();
  hideMenuPanel(e, screen.menuPanel);
  // Holds the rows, Add and Back as one group. The title and the message are left out of it, so
  // they do not depend on its state. It must exist before addChildRows, which parents the rows to
  // it.
  GameObject& list = e.createObject("list");
  screen.list = list;
  addChildRows(e, screen, list);
  GameObject& message = kit::label(e, "lblMessage", {40, 890, 1000, 60}, "", 40, theme::kWrong);
  screen.message = message;
  // TRANSLATORS: the parents' button that names one more child of the family.
  auto& add = kit::button(e, "btnAddChild", {240, 990, 600, 170}, kit::N_("Add a child"),
                          theme::kSky, 64, &list);
  add.button()->onClick(screen.action(&ChildrenScreen::Add));
  auto& back =
      kit::button(e, "back", {290, 1520, 500, 180}, kit::N_("Back"), theme::kPlay, 84, &list);
  back.button()->onClick(screen.action(&ChildrenScreen::Back));
  addRemoveQuestion(e, screen);
}

}  // namespace ms
