#pragma once
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/media/media.hpp"

namespace ms::headless {

struct AudioRecord {
  std::string object;
  std::string clip;
  media::AudioCall call;
  long frame;
};

// Media without sound or pictures: audio calls are recorded, and a started
// video "plays" for a set time of real seconds, then reports its end (or an
// error, when told to fail).
class HeadlessMedia final : public media::MediaSink {
 public:
  struct VideoPlan {
    double seconds = 4.0;
    bool fails = false;
    std::string error = "could not open the clip";
  };

  explicit HeadlessMedia(engine::Engine& engine) : engine_(engine) {}
  void setVideoPlan(VideoPlan plan) { plan_ = std::move(plan); }

  void audio(const media::AudioSource& source, media::AudioCall call) override;
  void videoStart(media::VideoPlayer& player) override;
  void videoStop(media::VideoPlayer& player) override;

  // Called before each frame: raises the events of videos whose time is up.
  void advance(double realNow);

  const std::vector<AudioRecord>& audioLog() const { return audio_; }
  void clearAudioLog() { audio_.clear(); }
  int videosStarted() const { return started_; }

 private:
  struct Playing {
    engine::ObjectId player;
    double endsAt = 0;
  };
  engine::Engine& engine_;
  VideoPlan plan_;
  std::vector<AudioRecord> audio_;
  std::vector<Playing> playing_;
  int started_ = 0;
};

}  // namespace ms::headless
