#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ids.hpp"
#include "platform/engine/media/media.hpp"
#include "platform/sdl/audio/mixer_audio.hpp"
#include "platform/sdl/clip/clip_player.hpp"

namespace ms::engine {
class Engine;
}

namespace ms::sdl {

// The engine's media sink: audio calls go to the mixer, started video players
// get a playback whose end or failure goes back to the engine as events.
class SdlMedia final : public media::MediaSink {
 public:
  SdlMedia(SDL_Renderer* renderer, std::filesystem::path assetsDir, MixerAudio& audio)
      : renderer_(renderer), assetsDir_(std::move(assetsDir)), audio_(audio) {}

  void attach(engine::Engine* engine) { engine_ = engine; }
  void audio(const media::AudioSource& source, media::AudioCall call) override;
  void videoStart(media::VideoPlayer& player) override;
  void videoStop(media::VideoPlayer& player) override;

  // Brings every clip to `now` (real seconds); true when a picture changed.
  bool advance(double now);
  const ClipPlayer* playback(engine::ObjectId player) const;
  // True while a clip is opening or showing pictures.
  bool playing() const;
  void stopAll();

 private:
  struct Video {
    engine::ObjectId player;
    std::string clip;
    std::unique_ptr<ClipPlayer> playback;
    bool reported = false;
  };
  bool open(Video& video);
  void report(Video& video);
  void fail(engine::ObjectId player, const std::string& message);

  SDL_Renderer* renderer_;
  std::filesystem::path assetsDir_;
  MixerAudio& audio_;
  engine::Engine* engine_ = nullptr;
  std::vector<Video> videos_;
};

}  // namespace ms::sdl
