#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/engine/ads/house_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_media.hpp"

namespace ms::headless {

// Drives the engine frame by frame for tests and tools: chosen deltas, presses
// by object name, and reads of what the player would see and hear.
class Harness {
 public:
  Harness(engine::SceneRegistry scenes, settings::SettingsStore& store,
          engine::RandomSource& random, progress::Journal* journal = nullptr,
          settings::ChildStores* children = nullptr);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  engine::Engine& engine() { return *engine_; }
  ads::HouseAds& ads() { return ads_; }
  HeadlessMedia& media() { return *media_; }
  engine::MemoryLog& log() { return log_; }

  // One frame of `realDelta` seconds.
  void step(float realDelta = 1.0f / 60.0f);
  // Frames of `realDelta` until `seconds` of real time have passed.
  void run(double seconds, float realDelta = 1.0f / 60.0f);

  // Queues a press on the first shown object of that name; it is delivered
  // in the next step. False (and nothing queued) when there is none.
  bool press(std::string_view name);
  // Press and step one frame.
  bool tap(std::string_view name, float realDelta = 1.0f / 60.0f);

  engine::GameObject* object(std::string_view name) const;  // first live one
  engine::GameObject* shownObject(std::string_view name) const;
  bool exists(std::string_view name) const { return object(name) != nullptr; }
  bool shown(std::string_view name) const;  // exists and shown in its hierarchy
  std::string text(std::string_view name) const;
  bool interactable(std::string_view name) const;
  bool toggleOn(std::string_view name) const;
  float fill(std::string_view name) const;

  // Recorded audio calls on an object (by name) of one kind.
  int audioCalls(std::string_view object, media::AudioCall call) const;
  int logCount(std::string_view line) const { return static_cast<int>(log_.count(line)); }

 private:
  ads::HouseAds ads_;
  engine::MemoryLog log_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<HeadlessMedia> media_;
};

}  // namespace ms::headless
