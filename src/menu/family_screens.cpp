/*
 * Runs the screens on which a child is picked, listed, named, given a picture or removed. Adding
 * and renaming pass through three scenes that share one family::Draft in the engine's context: the
 * list prepares it, the name screen edits it, and the picture screen hands it to family::keep()
 * and empties it. A typed name reaches the book only at that last step. The draft's problem text
 * also carries a message across a scene load.
 */
#include "menu/family_screens.hpp"

#include "names/build_list.hpp"
#include "platform/engine/engine.hpp"

namespace ms {
namespace {

// Returned by reference, so what one screen writes is there for the next.
family::Draft& draftOf(engine::Engine& e) {
  return e.context().get<family::Draft>();
}

void load(engine::Engine& e, std::string_view scene) {
  static_cast<void>(e.loadScene(scene));
}

}  // namespace

void ChildPicker::onStart() {
  menuPanel.setShown(false);
}

void ChildPicker::pick(std::int64_t child) {
  // The switch comes before the load, so that the menu starts with the new child already current.
  family::choose(engine(), child);
  load(engine(), build::kMainMenuName);
}

void ChildPicker::Back() {
  load(engine(), build::kMainMenuName);
}

void ChildrenScreen::onStart() {
  menuPanel.setShown(false);
  ask(false);
  family::Draft& draft = draftOf(engine());
  message.setText(draft.problem);
  // Cleared once shown, or the message would come back on the next visit.
  draft.problem.clear();
}

void ChildrenScreen::ask(bool open) {
  list.setShown(!open);
  question.setShown(open);
}

void ChildrenScreen::Add() {
  // family::keep() checks this limit too; asking here saves typing a name that could not be kept.
  if (family::children(engine()).size() >= static_cast<std::size_t>(family::kMostChildren)) {
    message.setText(engine().tr(engine::N_("A family has at most 8 children")));
    return;
  }
  // An empty draft has child 0, which stands for a new child.
  draftOf(engine()) = {};
  load(engine(), build::kChildNameName);
}

void ChildrenScreen::rename(const family::ChildRecord& child) {
  // The id makes family::keep() change this child and lets the name check pass over their own
  // present name.
  draftOf(engine()) = {child.id, child.name, child.picture, {}};
  load(engine(), build::kChildNameName);
}

void ChildrenScreen::askToRemove(const family::ChildRecord& child) {
  asked_ = child.id;
  // TRANSLATORS: {} is a child's name; their quizzes are kept, set aside.
  const std::string text = engine().tr(engine::N_("Remove {}? Their quizzes stay in the book."));
  const auto at = text.find("{}");
  // A translation without the {} is shown as it stands.
  questionText.setText(
      at == std::string::npos ? text : text.substr(0, at) + child.name + text.substr(at + 2));
  ask(true);
}

void ChildrenScreen::Remove() {
  if (const auto problem = family::remove(engine(), asked_)) {
    // The load below starts the list afresh, so the problem travels in the draft and onStart()
    // shows it.
    draftOf(engine()).problem = engine().tr(*problem);
  }
  // The list is made again from the book.
  load(engine(), build::kChildrenName);
}

void ChildrenScreen::Keep() {
  asked_ = 0;
  ask(false);
}

void ChildrenScreen::Back() {
  load(engine(), build::kProgressName);
}

void NameEntry::onStart() {
  menuPanel.setShown(false);
  show();
}

void NameEntry::show() {
  family::Draft& draft = draftOf(engine());
  // The caret says where the next letter goes.
  field.setText(draft.name + "_");
  message.setText(draft.problem);
}

void NameEntry::type(std::string_view letters) {
  family::Draft& draft = draftOf(engine());
  draft.problem.clear();
  // No space first, none twice.
  if (letters == " " && (draft.name.empty() || draft.name.back() == ' ')) return show();
  // The check below uses a tidied copy, while the draft keeps a trailing space so a second word
  // can follow. It gets no children, so a name that matches another child's on the way to a longer
  // one is not refused until Next().
  const std::string longer = draft.name + std::string(letters);
  // A key that would make the name too long says so and types nothing.
  if (const auto problem = family::nameProblem(family::tidyName(longer), {})) {
    draft.problem = engine().tr(*problem);
    return show();
  }
  draft.name = longer;
  show();
}

void NameEntry::Erase() {
  family::Draft& draft = draftOf(engine());
  draft.problem.clear();
  // A whole UTF-8 character.
  while (!draft.name.empty() && (static_cast<unsigned char>(draft.name.back()) & 0xc0) == 0x80) {
    draft.name.pop_back();
  }
  // The loop dropped the continuation bytes; this drops the first byte. For a two-byte letter such
  // as é, each takes one.
  if (!draft.name.empty()) draft.name.pop_back();
  show();
}

void NameEntry::Next() {
  family::Draft& draft = draftOf(engine());
  draft.name = family::tidyName(draft.name);
  if (auto problem = family::nameProblem(draft.name, family::children(engine()), draft.child)) {
    draft.problem = engine().tr(*problem);
    return show();
  }
  draft.problem.clear();
  load(engine(), build::kChildPictureName);
}

void NameEntry::Back() {
  draftOf(engine()) = {};
  load(engine(), build::kChildrenName);
}

void PictureChoice::onStart() {
  menuPanel.setShown(false);
}

void PictureChoice::pick(int picture) {
  family::Draft& draft = draftOf(engine());
  draft.picture = picture;
  // On a problem the draft stays, so another tap can try again.
  if (const auto problem = family::keep(engine(), {draft.child, draft.name, picture})) {
    message.setText(engine().tr(*problem));
    return;
  }
  draft = {};
  load(engine(), build::kChildrenName);
}

void PictureChoice::Back() {
  // The draft is left alone, so the name typed is still in the field.
  load(engine(), build::kChildNameName);
}

}  // namespace ms
