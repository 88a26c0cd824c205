#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ids.hpp"
#include "platform/engine/media/media.hpp"
#include "platform/engine/ui/access.hpp"
#include "platform/engine/ui/look.hpp"
#include "platform/engine/ui/widgets.hpp"

namespace ms::engine {

// A scene object: a name, a shown flag, an optional parent, the widgets it
// carries and its components. Objects are created and destroyed through the
// Engine; hold an ObjectRef, never a raw pointer, across frames.
class GameObject {
 public:
  GameObject(Engine& engine, ObjectId id, std::string name, GameObject* parent);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  Engine& engine() const { return *engine_; }
  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  GameObject* parent() const { return parent_; }
  bool alive() const { return alive_; }
  long order() const { return order_; }

  bool shownSelf() const { return shown_; }
  bool shown() const;  // shown itself and every parent shown
  void setShown(bool shown);

  ui::Rect rect;  // on the 1080 x 1920 canvas
  ui::Look look;
  ui::Access access;  // what a screen reader is told of it

  ui::Text& addText(std::string_view initial = {});
  ui::Image& addImage(std::string sprite);
  ui::Button& addButton();
  ui::Toggle& addToggle();
  void addPressArea() { pressArea_ = true; }
  media::AudioSource& addAudio(std::string clip, media::AudioSettings settings = {});
  media::VideoPlayer& addVideo(std::string clip);

  ui::Text* text() const { return text_.get(); }
  ui::Image* image() const { return image_.get(); }
  ui::Button* button() const { return button_.get(); }
  ui::Toggle* toggle() const { return toggle_.get(); }
  bool pressable() const { return pressArea_ || button_ || toggle_; }
  media::AudioSource* audio() const { return audio_.get(); }
  media::VideoPlayer* video() const { return video_.get(); }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  void attach(std::unique_ptr<Component> c);
  void notifyShownChange(bool wasShown);

  Engine* engine_;
  ObjectId id_;
  std::string name_;
  GameObject* parent_;
  std::vector<GameObject*> children_;
  bool shown_ = true;
  bool alive_ = true;
  bool keep_ = false;
  bool pressArea_ = false;
  long order_ = 0;
  std::unique_ptr<ui::Text> text_;
  std::unique_ptr<ui::Image> image_;
  std::unique_ptr<ui::Button> button_;
  std::unique_ptr<ui::Toggle> toggle_;
  std::unique_ptr<media::AudioSource> audio_;
  std::unique_ptr<media::VideoPlayer> video_;
  std::vector<std::unique_ptr<Component>> components_;
};

// A checked reference to a scene object: it reads as empty once the object is
// destroyed, whoever destroyed it.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject& object);  // NOLINT: a ref is made from an object
  GameObject* get() const;
  explicit operator bool() const { return get() != nullptr; }
  GameObject& operator*() const { return checked(); }
  GameObject* operator->() const { return &checked(); }
  ObjectId id() const { return id_; }

  // The common scene calls, each a no-op when the object is gone.
  void setShown(bool shown) const;
  void setText(std::string_view text) const;

 private:
  GameObject& checked() const;
  Engine* engine_ = nullptr;
  ObjectId id_;
};

}  // namespace ms::engine
