#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/sequence.hpp"

namespace ms::engine {

class Engine;
class GameObject;

// A scene component. The engine calls the public dispatchers; a component
// overrides the private hooks it needs. Copy and move are deleted: sequences
// and button actions capture `this`.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  Component(Component&&) = delete;
  Component& operator=(Component&&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;
  bool alive() const { return alive_; }
  bool started() const { return started_; }

  void create() { onCreate(); }
  void enable() { onEnable(); }
  void start();
  void frame() { onFrame(); }
  void press() { onPress(); }
  void afterLoad(int buildIndex) { onAfterLoad(buildIndex); }
  void quit() { onQuit(); }
  void destroy();  // called once, when the object leaves the game

  // A button or toggle action bound to this component: it does nothing once
  // the component is gone, so a stale wiring can never reach freed memory.
  template <class T>
  std::function<void()> action(void (T::*method)()) {
    std::weak_ptr<int> life = life_;
    T* self = static_cast<T*>(this);
    return [life, self, method] {
      if (!life.expired()) (self->*method)();
    };
  }

 protected:
  Component() = default;
  // Runs the sequence to its first wait; it then belongs to this component.
  void startSequence(Sequence sequence);
  bool sequenceRunning() const;

 private:
  friend class GameObject;
  friend class Engine;
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onPress() {}
  virtual void onAfterLoad(int /*buildIndex*/) {}
  virtual void onQuit() {}
  virtual void onDestroy() {}

  GameObject* owner_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  bool alive_ = true;
  std::vector<Sequence> sequences_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ms::engine
