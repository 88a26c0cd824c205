#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "menu/family.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

namespace ms {

// Who is playing: a tap on a child's picture makes them the player and goes
// back to the menu; Back changes nothing.
class ChildPicker final : public engine::Component {
 public:
  engine::ObjectRef menuPanel;  // the menu's audio panel, hidden here
  void pick(std::int64_t child);
  void Back();

 private:
  void onStart() override;
};

// The parents' list of children: add one, rename one (their row), or remove
// one, which asks first and keeps their rows in the book.
class ChildrenScreen final : public engine::Component {
 public:
  engine::ObjectRef menuPanel;
  engine::ObjectRef list;      // every row and button but the question
  engine::ObjectRef question;  // "Remove ...?" with its Remove and Keep buttons
  engine::ObjectRef questionText;
  engine::ObjectRef message;  // what the last change said

  void Add();
  void rename(const family::ChildRecord& child);
  void askToRemove(const family::ChildRecord& child);
  void Remove();  // the question's yes
  void Keep();    // and its no
  void Back();

 private:
  void onStart() override;
  void ask(bool open);

  std::int64_t asked_ = 0;
};

// A child's name, typed on the screen's keys (or a keyboard's): Next goes on
// to the picture once the name can be kept; Back leaves it as it was.
class NameEntry final : public engine::Component {
 public:
  engine::ObjectRef menuPanel;
  engine::ObjectRef field;
  engine::ObjectRef message;

  void type(std::string_view letters);
  void Erase();
  void Next();
  void Back();

 private:
  void onStart() override;
  void show();
};

// The child's picture: a tap keeps the child with it, or says why not.
class PictureChoice final : public engine::Component {
 public:
  engine::ObjectRef menuPanel;
  engine::ObjectRef message;
  void pick(int picture);
  void Back();

 private:
  void onStart() override;
};

}  // namespace ms
