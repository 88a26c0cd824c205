/*
 * Owns the scene objects and runs them through frames. Requests made from outside or by callbacks
 * (scene loads, presses, video events) are only noted, and frame() carries them out at their step,
 * so a scene is not swapped in the middle of a callback. Destruction has two stages: destroy()
 * marks a tree dead and runs its destroy steps at once, while releaseDestroyed() frees the memory
 * at the end of the frame. Raw pointers held during a frame thus stay readable, and what must last
 * longer keeps an ObjectId and asks get().
 */
#include "platform/engine/engine.hpp"

#include <algorithm>

namespace ms::engine {

Engine::Engine(SceneRegistry scenes, Services services)
    : scenes_(std::move(scenes)), services_(services) {
  // The observer captures this engine, which the deleted copy operations keep at one address.
  log_.setObserver([this](LogLevel, std::string_view text) { trace_.log(text); });
  // The first scene of the build opens at launch.
  if (scenes_.size() > 0) pending_ = 0;
}

Engine::~Engine() {
  // Only roots are destroyed here, as destroyTree() takes their children along. The walk uses a
  // copy because destroy steps may add to order_.
  for (GameObject* o : std::vector<GameObject*>(order_)) {
    if (o->alive_ && !o->parent_) destroy(*o);
  }
  releaseDestroyed();
}

void Engine::frame(float realDelta, const std::function<void()>& draw) {
  // Returns before the clocks move, so a long pause does not show up later as one huge step.
  if (paused_) return;
  ++time_.frame_;
  trace_.setFrame(time_.frame_);
  time_.realDelta_ = realDelta;
  time_.realNow_ += static_cast<double>(realDelta);
  // The cap comes before the scale: with realDelta 0.5, a cap of 0.1 and a scale of 2, delta_ is
  // 0.2 while realNow_ still gains 0.5.
  const float gameStep =
      time_.longestGameStep_ > 0.0f ? std::min(realDelta, time_.longestGameStep_) : realDelta;
  time_.delta_ = gameStep * time_.scale_;
  scheduler_.setNow(time_.realNow_);

  loadedThisFrame_ = false;
  applyPendingLoad();  // 1
  // Picks up objects made since the last creation pass, for instance by a sequence late in the
  // previous frame. The call after deliverInput() does the same for objects made by a press, so
  // they can start in this frame.
  runCreationSteps();
  guard_.frameBegins();
  deliverInput();  // 2
  runCreationSteps();
  runStartSteps();                         // 3
  runFrameSteps();                         // 4
  scheduler_.resumeTimed(time_.realNow_);  // 5
  if (draw) draw();                        // 6
  // Read after draw(), so the guard gets the time the new screen was drawn and not the time its
  // load began.
  if (loadedThisFrame_) guard_.screenShown(eventNow());
  scheduler_.resumeEndOfFrame();  // 7
  releaseDestroyed();
}

void Engine::quit() {
  if (quit_) return;
  // Set before the callbacks, so a quit step that calls quit() again returns at once. Saving comes
  // after them, so settings written in a quit step are stored too.
  quit_ = true;
  forEachLiveComponent([](Component& c) { c.quit(); });
  services_.settings.save();
  trace_.quit();
}

void Engine::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  trace_.paused(paused);
  if (paused) {
    pausedAudio_.clear();
    for (GameObject* o : order_) {
      // A source the game itself has paused is left off the list, so unpausing does not set it
      // playing.
      if (!o->alive_ || !o->audio_ || !o->audio_->playing() || o->audio_->paused()) continue;
      pausedAudio_.push_back(o->id_);
      trace_.sound(o->name_, "pause");
      if (media_) media_->audio(*o->audio_, media::AudioCall::Pause);
    }
    return;
  }
  for (const ObjectId id : pausedAudio_) {
    GameObject* o = get(id);
    // Checked again because the object may have been destroyed, or its source stopped or paused,
    // since the list was made.
    if (!o || !o->audio_ || !o->audio_->playing() || o->audio_->paused()) continue;
    trace_.sound(o->name_, "unpause");
    if (media_) media_->audio(*o->audio_, media::AudioCall::Unpause);
  }
  pausedAudio_.clear();
  touch();  // the screen is drawn again at once
}

void Engine::say(std::string_view text) {
  if (text.empty()) return;
  trace_.said(text);
  if (announcer_) announcer_->say(text);
}

void Engine::setTimeScale(float scale) {
  if (scale == time_.scale_) return;
  time_.scale_ = scale;
  trace_.timeScale(scale);
}

Result<> Engine::loadScene(std::string_view name) {
  const auto index = scenes_.indexOf(name);
  if (!index) {
    std::string error =
        "cannot load scene \"" + std::string(name) + "\": no scene of that name in the build";
    log_.error(error);
    return fail(std::move(error));
  }
  // A second load asked for before the next frame replaces this one, so only the last scene opens.
  pending_ = *index;
  guard_.screenLeaving();
  return {};
}

Result<> Engine::loadScene(int buildIndex) {
  if (!scenes_.valid(buildIndex)) {
    std::string error = "cannot load scene #" + std::to_string(buildIndex) +
                        ": the build has scenes 0 to " + std::to_string(scenes_.size() - 1);
    log_.error(error);
    return fail(std::move(error));
  }
  pending_ = buildIndex;
  guard_.screenLeaving();
  return {};
}

std::string Engine::activeSceneName() const {
  return scenes_.valid(active_) ? scenes_.name(active_) : std::string();
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  // The slot owns the object through a pointer, so the object's address holds when slots_ grows,
  // though a Slot reference would not.
  Slot& slot = slots_[index];
  slot.object = std::make_unique<GameObject>(*this, ObjectId{index, slot.generation},
                                             std::move(name), parent);
  GameObject& o = *slot.object;
  o.order_ = nextOrder_++;
  if (parent) parent->children_.push_back(&o);
  order_.push_back(&o);
  uncreated_.push_back(&o);
  touch();
  return o;
}

void Engine::destroy(GameObject& object) {
  if (!object.alive_) return;
  destroyTree(object);
  touch();
}

void Engine::destroyTree(GameObject& object) {
  // Marked dead before any callback runs, so a destroy step that destroys this object again
  // returns early. Children run their destroy steps before the object's own components do.
  object.alive_ = false;
  dying_.push_back(&object);
  for (GameObject* child : object.children_) {
    if (child->alive_) destroyTree(*child);
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->destroy();
  if (media_ && object.audio_) media_->audio(*object.audio_, media::AudioCall::Stop);
  if (media_ && object.video_) media_->videoStop(*object.video_);
}

void Engine::keepAcrossLoads(GameObject& object) {
  // The flag goes on the topmost parent because applyPendingLoad() looks at keep_ on roots only.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->keep_ = true;
}

GameObject* Engine::get(ObjectId id) const {
  if (!id || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  // An id from a slot's earlier tenant fails here: once the object with id {3, 1} is freed, slot 3
  // has generation 2, and the old id gives null even when the slot is filled again.
  if (slot.generation != id.generation || !slot.object || !slot.object->alive_) return nullptr;
  return slot.object.get();
}

GameObject* Engine::find(std::string_view name) const {
  for (GameObject* o : order_) {
    if (o->alive_ && o->name_ == name) return o;
  }
  return nullptr;
}

std::vector<GameObject*> Engine::liveObjects() const {
  std::vector<GameObject*> out;
  for (GameObject* o : order_) {
    if (o->alive_) out.push_back(o);
  }
  return out;
}

void Engine::pressAt(int canvasX, int canvasY, PressTime at) {
  // Stamped when queued, not when delivered, so the guard can judge the press by when it happened.
  input_.push_back(PressAt{canvasX, canvasY, guard_.stamp(at)});
}
void Engine::pressObject(ObjectId id, PressTime at) {
  input_.push_back(PressObject{id, guard_.stamp(at)});
}
void Engine::videoEnded(ObjectId player) {
  input_.push_back(VideoEnd{player});
}
void Engine::videoFailed(ObjectId player, std::string message) {
  input_.push_back(VideoError{player, std::move(message)});
}

GameObject* Engine::hitTest(int canvasX, int canvasY) const {
  GameObject* best = nullptr;
  // On a taller canvas objects are drawn where placement() puts them, so their own rect would
  // miss. The loop below is for the standard height.
  if (canvasHeight_ > ui::kCanvasHeight) return hitTest(placement(), canvasX, canvasY);
  for (GameObject* o : order_) {
    if (!o->alive_ || !o->pressable() || !o->shown() || !o->rect.contains(canvasX, canvasY))
      continue;
    if (!best || o->look.z >= best->look.z) best = o;  // later wins a tie: drawn on top
  }
  return best;
}

GameObject* Engine::hitTest(const TallCanvas& placed, int canvasX, int canvasY) const {
  GameObject* best = nullptr;
  for (GameObject* o : order_) {
    if (!o->alive_ || !o->pressable() || !o->shown() ||
        !placed.place(*o).contains(canvasX, canvasY))
      continue;
    if (!best || o->look.z >= best->look.z) best = o;  // later wins a tie: drawn on top
  }
  return best;
}

void Engine::setCanvasHeight(int height) {
  const int clamped = std::clamp(height, ui::kCanvasHeight, kTallestCanvas);
  if (clamped == canvasHeight_) return;
  canvasHeight_ = clamped;
  touch();
}

void Engine::pointerDown(int canvasX, int canvasY, PressTime at) {
  GameObject* o = hitTest(canvasX, canvasY);
  held_ = {};
  if (o) {
    holdObject(*o, at);
  } else {
    touch();
  }
}

void Engine::holdObject(GameObject& object, PressTime at) {
  // A finger that comes down on a screen still settling, or about to go,
  // holds nothing: its press will not count either.
  const bool counts = !guard_.settling(at.value_or(eventNow())) &&
                      (!guard_.rules().sameScreen || !pending_.has_value());
  // A chosen button takes no press, so it does not look pressed either.
  const bool chosen = object.button_ && !object.button_->interactable();
  held_ = counts && !chosen ? object.id_ : ObjectId{};
  touch();
}

void Engine::pointerMoved(int canvasX, int canvasY) {
  if (held_ && hitTest(canvasX, canvasY) != get(held_)) pointerUp();
}

void Engine::holdObject(ObjectId id, PressTime at) {
  GameObject* o = get(id);
  if (o && o->alive_ && o->pressable()) {
    holdObject(*o, at);
    return;
  }
  held_ = {};
  touch();
}

void Engine::pointerUp() {
  if (!held_) return;
  held_ = {};
  touch();
}

void Engine::applyPendingLoad() {
  if (!pending_) return;
  const int index = *pending_;
  // Cleared before any callback runs, so a load requested by a destroy step or by the new scene's
  // components survives and opens next frame.
  pending_.reset();
  for (GameObject* o : std::vector<GameObject*>(order_)) {
    if (o->alive_ && !o->parent_ && !o->keep_) destroy(*o);
  }
  active_ = index;
  guard_.loadApplied(eventNow());
  loadedThisFrame_ = true;
  focus_.clear();
  trace_.sceneLoaded(scenes_.name(index), index);
  touch();
  scenes_.builder(index)(*this);
  // Creation must come first, since forEachLiveComponent() skips components not yet created.
  // Objects kept from the old scene get the after-load step as well.
  runCreationSteps();
  forEachLiveComponent([index](Component& c) { c.afterLoad(index); });
}

void Engine::runCreationSteps() {
  // Loops because a create or enable step may make more objects, which get their own creation
  // steps before this returns.
  while (!uncreated_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(uncreated_);
    std::erase_if(batch, [](GameObject* o) { return !o->alive_; });
    batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
    std::vector<Component*> fresh;
    for (GameObject* o : batch) {
      for (auto& c : o->components_) {
        if (!c->created_) {
          // Set before create() runs, so an object queued twice does not have a component created
          // twice.
          c->created_ = true;
          fresh.push_back(c.get());
        }
      }
    }
    // The whole batch is created before any of it is enabled, so an enable step can rely on its
    // neighbours' create steps having run.
    for (Component* c : fresh) {
      if (c->alive()) c->create();
    }
    for (Component* c : fresh) {
      if (c->alive() && c->gameObject().shown()) c->enable();
    }
    for (GameObject* o : batch) {
      if (!o->alive_ || !o->shown()) continue;
      if (o->audio_ && o->audio_->settings().playOnCreate && !o->audio_->playing())
        o->audio_->play();
      if (o->video_ && media_ && !o->video_->finished()) media_->videoStart(*o->video_);
    }
  }
}

void Engine::deliverInput() {
  std::deque<Input> pending;
  // Input queued by a callback lands in the emptied queue and waits for the next frame.
  pending.swap(input_);
  for (Input& in : pending) {
    if (auto* p = std::get_if<PressAt>(&in)) {
      // The point is tested only now, so the press meets the screen as earlier input in this frame
      // left it.
      deliverPress(hitTest(p->x, p->y), p->stamp);
    } else if (auto* po = std::get_if<PressObject>(&in)) {
      deliverPress(get(po->id), po->stamp);
    } else if (auto* ve = std::get_if<VideoEnd>(&in)) {
      if (GameObject* o = get(ve->id); o && o->video_) o->video_->raiseEndReached();
    } else if (auto* er = std::get_if<VideoError>(&in)) {
      if (GameObject* o = get(er->id); o && o->video_) o->video_->raiseError(er->message);
    }
  }
}

void Engine::deliverPress(GameObject* target, PressGuard::Stamp stamp) {
  // These checks precede admit(), so a press that hits nothing never reaches the guard.
  if (!target || !target->alive_ || !target->shown() || !target->pressable()) return;
  if (!guard_.admit(stamp, eventNow())) return;
  GameObject& object = *target;
  trace_.press(object.name_);
  if (object.button_) object.button_->click();
  // The click may have destroyed the object. Its memory lasts until the end of the frame, so
  // alive_ can still be read.
  if (object.toggle_ && object.alive_) object.toggle_->press();
  if (object.pressArea_) {
    for (std::size_t i = 0; i < object.components_.size() && object.alive_; ++i) {
      Component& c = *object.components_[i];
      if (c.alive() && c.created_) c.press();
    }
  }
}

template <class F>
void Engine::forEachLiveComponent(F&& f) {
  // Indexes, not iterators: a callback may create objects or components.
  for (std::size_t i = 0; i < order_.size(); ++i) {
    GameObject* o = order_[i];
    for (std::size_t k = 0; o->alive_ && k < o->components_.size(); ++k) {
      Component& c = *o->components_[k];
      if (c.alive() && c.created_) f(c);
    }
  }
}

void Engine::runStartSteps() {
  // A component that is hidden now is passed over and starts in the first frame that finds it
  // shown. One started here also gets its frame step in the same frame.
  forEachLiveComponent([](Component& c) {
    if (!c.started() && c.gameObject().shown()) c.start();
  });
}

void Engine::runFrameSteps() {
  forEachLiveComponent([](Component& c) {
    if (c.started() && c.gameObject().shown()) c.frame();
  });
}

void Engine::releaseDestroyed() {
  if (dying_.empty()) return;
  std::vector<GameObject*> dying;
  dying.swap(dying_);
  // The lists drop their dead pointers before anything is freed, as the tests read alive_ through
  // them.
  std::erase_if(order_, [](GameObject* o) { return !o->alive_; });
  std::erase_if(uncreated_, [](GameObject* o) { return !o->alive_; });
  for (GameObject* o : dying) {
    // Only a surviving parent needs unlinking. This is a loop of its own because parent_ may point
    // to another dying object, which must not be freed yet.
    if (o->parent_ && o->parent_->alive_) std::erase(o->parent_->children_, o);
  }
  for (GameObject* o : dying) {
    const std::uint32_t index = o->id_.index;  // o is freed by the reset
    Slot& slot = slots_[index];
    slot.object.reset();
    // Raising the generation makes old ids of this slot stale. On overflow it skips 0 and goes
    // back to 1, the value a new slot starts with.
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(index);
  }
}

}  // namespace ms::engine
