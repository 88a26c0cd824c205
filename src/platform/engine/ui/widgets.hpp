#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ms::engine {
class GameObject;
}

namespace ms::ui {

// Widgets live on a scene object and report visible changes to it, so the
// trace sees them and the back end knows the screen needs a redraw.
class Widget {
 public:
  explicit Widget(engine::GameObject& owner) : owner_(&owner) {}
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  engine::GameObject& owner() const { return *owner_; }

 protected:
  void changed() const;

 private:
  engine::GameObject* owner_;
};

// A shown string: a label, a title, a count or a button's caption.
class Text final : public Widget {
 public:
  using Widget::Widget;
  const std::string& value() const { return value_; }
  void set(std::string_view value);

 private:
  std::string value_;
};

// An image with a fill fraction, always kept within [0, 1].
class Image final : public Widget {
 public:
  using Widget::Widget;
  float fill() const { return fill_; }
  void setFill(float fraction);

 private:
  float fill_ = 1.0f;
};

using Action = std::function<void()>;

// A button: a press clicks it only while it is interactable.
class Button final : public Widget {
 public:
  using Widget::Widget;
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  void onClick(Action action) { clicks_.push_back(std::move(action)); }
  void click();

 private:
  bool interactable_ = true;
  std::vector<Action> clicks_;
};

// A toggle: setting the on flag to a new value sends the change notice; a press
// runs the press actions (the scene decides what a press does to the flag).
class Toggle final : public Widget {
 public:
  using Widget::Widget;
  bool isOn() const { return on_; }
  void setOn(bool on);
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  void onChange(std::function<void(bool)> action) { changes_.push_back(std::move(action)); }
  void onPress(Action action) { presses_.push_back(std::move(action)); }
  void press();

 private:
  bool on_ = false;
  bool interactable_ = true;
  std::vector<std::function<void(bool)>> changes_;
  std::vector<Action> presses_;
};

}  // namespace ms::ui
