/*
 * Gives scene objects their parts and their visibility, and lets other code refer to them by id.
 * An object counts as shown only if it and all its parents are; when that turns from no to yes,
 * its created components are enabled. Attaching a component puts the object back in the engine's
 * creation queue. An ObjectRef asks the engine for the object on each use, so with the object gone
 * its setters do nothing and checked() throws.
 */
#include "platform/engine/game_object.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace ms::engine {

GameObject::GameObject(Engine& engine, ObjectId id, std::string name, GameObject* parent)
    : engine_(&engine), id_(id), name_(std::move(name)), parent_(parent) {}

GameObject::~GameObject() {
  // Components (and their sequences' locals) go first: they may still look
  // at the widgets of their object while they are torn down.
  components_.clear();
}

bool GameObject::shown() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->shown_) return false;
  }
  return true;
}

void GameObject::setShown(bool shown) {
  if (shown == shown_) return;
  // Read before the flag changes. Under a hidden parent both readings are false, so nothing is
  // enabled until the parent itself is shown.
  const bool wasShown = this->shown();
  shown_ = shown;
  engine_->touch();
  engine_->trace().shown(name_, shown);
  notifyShownChange(wasShown);
}

void GameObject::notifyShownChange(bool wasShown) {
  if (wasShown || !shown() || !alive_) return;
  // Shown again: components of this object and its shown children are enabled.
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // A child hidden by its own flag stops the walk there, so its children are not enabled either.
    if (!o->alive_ || !o->shown_) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.created_ && c.alive()) c.enable();
    }
    stack.insert(stack.end(), o->children_.begin(), o->children_.end());
  }
}

ui::Text& GameObject::addText(std::string_view initial) {
  text_ = std::make_unique<ui::Text>(*this);
  text_->set(initial);
  return *text_;
}

ui::Image& GameObject::addImage(std::string sprite) {
  image_ = std::make_unique<ui::Image>(*this);
  look.image = std::move(sprite);
  return *image_;
}

ui::Button& GameObject::addButton() {
  button_ = std::make_unique<ui::Button>(*this);
  return *button_;
}

ui::Toggle& GameObject::addToggle() {
  toggle_ = std::make_unique<ui::Toggle>(*this);
  return *toggle_;
}

media::AudioSource& GameObject::addAudio(std::string clip, media::AudioSettings settings) {
  audio_ = std::make_unique<media::AudioSource>(*this, std::move(clip), settings);
  return *audio_;
}

media::VideoPlayer& GameObject::addVideo(std::string clip) {
  video_ = std::make_unique<media::VideoPlayer>(*this, std::move(clip));
  return *video_;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  components_.push_back(std::move(c));
  // Queued even when the object was created long ago; runCreationSteps() then creates just the
  // components still waiting.
  engine_->uncreated_.push_back(this);
}

ObjectRef::ObjectRef(const GameObject& object) : engine_(&object.engine()), id_(object.id()) {}

GameObject* ObjectRef::get() const {
  return engine_ ? engine_->get(id_) : nullptr;
}

GameObject& ObjectRef::checked() const {
  GameObject* o = get();
  if (!o) throw std::logic_error("scene reference is not set or its object is gone");
  return *o;
}

void ObjectRef::setShown(bool shown) const {
  if (GameObject* o = get()) o->setShown(shown);
}

void ObjectRef::setText(std::string_view text) const {
  if (GameObject* o = get(); o && o->text()) o->text()->set(text);
}

}  // namespace ms::engine
