#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/result.hpp"
#include "platform/engine/announcer.hpp"
#include "platform/engine/focus.hpp"
#include "platform/engine/game_context.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/press_guard.hpp"
#include "platform/engine/scenes.hpp"
#include "platform/engine/sequence.hpp"
#include "platform/engine/services.hpp"
#include "platform/engine/tall_canvas.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/trace.hpp"
#include "platform/engine/translator.hpp"

namespace ms::engine {

// The engine context: the world of scene objects, the scene manager, time,
// sequences and the services. One frame runs its steps in a fixed order (see
// "One frame" in docs/architecture.md); the headless and the SDL back ends both
// call frame().
class Engine {
 public:
  Engine(SceneRegistry scenes, Services services);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // --- the frame -----------------------------------------------------------
  // Runs one frame of `realDelta` seconds. `draw` is step 6 (may be empty).
  void frame(float realDelta, const std::function<void()>& draw = {});
  // The application quits: every component's quit step, then the store saves.
  void quit();
  bool quitting() const { return quit_; }

  // --- pause (the window is minimised or the page hidden) ----------------------
  // While paused a frame runs no step and draws nothing: game time, real-time
  // waits and input stay where they were. Pausing pauses every playing audio
  // source through the media sink (their own state is untouched, so the game
  // never sees it); unpausing resumes exactly those.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  // --- services --------------------------------------------------------------
  settings::SettingsStore& settings() const { return services_.settings; }
  RandomSource& random() const { return services_.random; }
  ads::AdNetwork& ads() const { return services_.ads; }
  progress::Journal& journal() { return services_.journal ? *services_.journal : noJournal_; }
  // The children's own settings; none when the settings are one store.
  settings::ChildStores* childStores() const { return services_.children; }
  int randomRange(int a, int b) const { return services_.random.range(a, b); }
  Log& log() { return log_; }
  Trace& trace() { return trace_; }
  // The game's own state between scenes (see game_context.hpp); it outlives
  // every object of the engine, so a component's destroy step may use it.
  GameContext& context() { return context_; }
  const Time& time() const { return time_; }
  void setTimeScale(float scale);
  // Caps the game time one frame may advance (seconds; 0 = no cap). The real
  // clock and real-time waits always advance by the full frame.
  void setLongestGameStep(float seconds) { time_.longestGameStep_ = seconds; }
  Scheduler& scheduler() { return scheduler_; }
  media::MediaSink* mediaSink() const { return media_; }
  void setMediaSink(media::MediaSink* sink) { media_ = sink; }
  // The text to show for an English text, in the player's language (the
  // text itself without a translator). The translator outlives the engine.
  std::string tr(std::string_view english) const {
    return std::string(translator_ ? translator_->translate(english) : english);
  }
  // The form of a text with the count `n` (the text keeps its "{}" for it).
  std::string trn(PluralText text, unsigned long n) const {
    return std::string(translator_ ? translator_->translatePlural(text.one, text.many, n)
                                   : text.english(n));
  }
  void setTranslator(const Translator* translator) { translator_ = translator; }
  const Translator* translator() const { return translator_; }
  // Tells a screen reader something that changed (a new question, a result):
  // traced, and passed to the announcer when the back end has one.
  void say(std::string_view text);
  void setAnnouncer(Announcer* announcer) { announcer_ = announcer; }

  // --- scenes ---------------------------------------------------------------
  // A load takes effect at step 1 of the next frame. Unknown scenes log one
  // error and load nothing; the call then fails with that error, and the
  // caller must not record the move (the store would name a screen that
  // never opened).
  [[nodiscard]] Result<> loadScene(std::string_view name);
  [[nodiscard]] Result<> loadScene(int buildIndex);
  int activeSceneIndex() const { return active_; }
  std::string activeSceneName() const;
  const SceneRegistry& scenes() const { return scenes_; }
  bool loadPending() const { return pending_.has_value(); }

  // --- objects ----------------------------------------------------------------
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  void destroy(GameObject& object);        // leaves every later callback at once
  void keepAcrossLoads(GameObject& root);  // the object and its children survive loads
  GameObject* get(ObjectId id) const;
  GameObject* find(std::string_view name) const;  // first live object of that name
  std::vector<GameObject*> liveObjects() const;

  // --- input (delivered at step 2 of the next frame) --------------------------
  // `at` is when the finger, button or key went down (see PressTime).
  void pressAt(int canvasX, int canvasY, PressTime at = {});
  void pressObject(ObjectId id, PressTime at = {});
  void videoEnded(ObjectId player);
  void videoFailed(ObjectId player, std::string message);
  // The shown object that takes a press at a point of the canvas as placed
  // on the screen (see canvasHeight()).
  GameObject* hitTest(int canvasX, int canvasY) const;
  GameObject* hitTest(const TallCanvas& placed, int canvasX, int canvasY) const;
  // The finger or mouse button is down on a point / came up: the object
  // under it (one that takes presses now) is held, so the back end can draw it
  // pressed in until the finger lifts. The press itself still goes through
  // pressAt().
  void pointerDown(int canvasX, int canvasY, PressTime at = {});
  void pointerUp();
  // The same hold on an object named directly (a key held on its button).
  void holdObject(ObjectId id, PressTime at = {});
  GameObject* held() const { return get(held_); }
  // The finger or mouse moved while down: leaving the held object lets it go
  // (a hold such as the parents' gate ends there), as lifting would.
  void pointerMoved(int canvasX, int canvasY);
  // A key holds a target as a finger would (the focus's Return or Space).
  void holdObject(GameObject& object, PressTime at = {});
  // The keyboard's focus on this screen (cleared when a scene loads).
  Focus& focus() { return focus_; }
  const Focus& focus() const { return focus_; }
  // How tall the screen's canvas is (1920 unless the screen is taller than
  // 9:16; the back end sets it before each frame's input): points of input
  // and of hit tests are on that canvas, objects placed on it by placement().
  void setCanvasHeight(int height);
  int canvasHeight() const { return canvasHeight_; }
  TallCanvas placement() const { return {liveObjects(), canvasHeight_}; }
  // Which presses count (a double tap, a new screen, a frame's second press).
  void setPressRules(PressRules rules) { guard_.setRules(rules); }
  // The clock the back end stamps presses with (seconds, steady); the engine
  // reads it when a new screen has been drawn and for a press that carries
  // no time. Without one it is the real clock of the frames (time().realNow()).
  void setEventClock(std::function<double()> clock) { eventClock_ = std::move(clock); }
  double eventNow() const { return eventClock_ ? eventClock_() : time_.realNow_; }

  // Bumped by every visible change, so a back end can skip drawing an
  // unchanged screen.
  void touch() { ++revision_; }
  unsigned long revision() const { return revision_; }

 private:
  friend class GameObject;
  struct PressAt {
    int x = 0, y = 0;
    PressGuard::Stamp stamp;
  };
  struct PressObject {
    ObjectId id;
    PressGuard::Stamp stamp;
  };
  struct VideoEnd {
    ObjectId id;
  };
  struct VideoError {
    ObjectId id;
    std::string message;
  };
  using Input = std::variant<PressAt, PressObject, VideoEnd, VideoError>;

  void applyPendingLoad();
  void runCreationSteps();
  void deliverInput();
  void deliverPress(GameObject* object, PressGuard::Stamp stamp);
  void runStartSteps();
  void runFrameSteps();
  void releaseDestroyed();
  void destroyTree(GameObject& object);
  template <class F>
  void forEachLiveComponent(F&& f);

  GameContext context_;  // first member: dropped after every object
  SceneRegistry scenes_;
  Services services_;
  progress::NullJournal noJournal_;
  Log log_;
  Trace trace_;
  Time time_;
  Scheduler scheduler_;
  media::MediaSink* media_ = nullptr;
  const Translator* translator_ = nullptr;
  Announcer* announcer_ = nullptr;

  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<GameObject*> order_;      // live and dying objects, creation order
  std::vector<GameObject*> dying_;      // destroyed this frame, freed at its end
  std::vector<GameObject*> uncreated_;  // objects whose creation steps are due
  long nextOrder_ = 0;
  std::optional<int> pending_;
  int active_ = -1;
  std::deque<Input> input_;
  PressGuard guard_;
  Focus focus_{*this};
  bool quit_ = false;
  bool paused_ = false;
  ObjectId held_;
  std::vector<ObjectId> pausedAudio_;  // sources the pause silenced
  unsigned long revision_ = 0;
  int canvasHeight_ = ui::kCanvasHeight;
  std::function<double()> eventClock_;
  bool loadedThisFrame_ = false;
};

}  // namespace ms::engine
