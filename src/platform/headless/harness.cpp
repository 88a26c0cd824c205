/*
 * Drives an engine by hand, one frame at a time, and answers questions about its scene by object
 * name. The constructor builds the engine first, then the media that refers to it, and only then
 * links the two. Each unpaused step moves video time on before the engine's frame. A press is
 * queued by object id, and the readers look their object up afresh on each call, so no object
 * pointer is held between frames.
 */
#include "platform/headless/harness.hpp"

#include <algorithm>

namespace ms::headless {

Harness::Harness(engine::SceneRegistry scenes, settings::SettingsStore& store,
                 engine::RandomSource& random, progress::Journal* journal,
                 settings::ChildStores* children)
    : engine_(std::make_unique<engine::Engine>(
          std::move(scenes), engine::Services{store, random, ads_, journal, children})) {
  media_ = std::make_unique<HeadlessMedia>(*engine_);
  engine_->setMediaSink(media_.get());
  engine_->log().setSink(log_.sink());
}

// The engine goes first: its objects still talk to the media while they are torn down.
Harness::~Harness() {
  // Members are destroyed in reverse order of declaration, which would take media_ first; the
  // explicit reset turns that round.
  engine_.reset();
}

void Harness::step(float realDelta) {
  // A paused engine's clips stand still with it.
  if (!engine_->paused())
    media_->advance(engine_->time().realNow() + static_cast<double>(realDelta));
  engine_->frame(realDelta);
}

void Harness::run(double seconds, float realDelta) {
  // The small slack absorbs rounding, so a sum of frame times a hair under the target does not
  // cost an extra frame. realDelta has to be positive for the clock to reach the end.
  const double end = engine_->time().realNow() + seconds - 1e-9;
  while (engine_->time().realNow() < end) step(realDelta);
}

bool Harness::press(std::string_view name) {
  engine::GameObject* o = shownObject(name);
  if (!o) return false;
  engine_->pressObject(o->id());
  return true;
}

// The frame runs even when nothing was pressed; the result speaks only for the press.
bool Harness::tap(std::string_view name, float realDelta) {
  const bool queued = press(name);
  step(realDelta);
  return queued;
}

engine::GameObject* Harness::object(std::string_view name) const {
  return engine_->find(name);
}

// Passes over hidden objects, so with two of the same name a press reaches the visible one, while
// object() may give the hidden one.
engine::GameObject* Harness::shownObject(std::string_view name) const {
  for (engine::GameObject* o : engine_->liveObjects()) {
    if (o->name() == name && o->shown()) return o;
  }
  return nullptr;
}

bool Harness::shown(std::string_view name) const {
  return shownObject(name) != nullptr;
}

// An empty result can mean no such object, no text on it or an empty text.
std::string Harness::text(std::string_view name) const {
  engine::GameObject* o = object(name);
  return o && o->text() ? o->text()->value() : std::string();
}

bool Harness::interactable(std::string_view name) const {
  engine::GameObject* o = object(name);
  return o && o->button() && o->button()->interactable();
}

bool Harness::toggleOn(std::string_view name) const {
  engine::GameObject* o = object(name);
  return o && o->toggle() && o->toggle()->isOn();
}

float Harness::fill(std::string_view name) const {
  engine::GameObject* o = object(name);
  // -1 lies outside an image's range of 0 to 1, so a missing image cannot pass for an empty one.
  return o && o->image() ? o->image()->fill() : -1.0f;
}

int Harness::audioCalls(std::string_view object, media::AudioCall call) const {
  const auto& log = media_->audioLog();
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const AudioRecord& r) {
    return r.object == object && r.call == call;
  }));
}

}  // namespace ms::headless
