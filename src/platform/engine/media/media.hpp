#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/widgets.hpp"

namespace ms::media {

enum class AudioCall { Play, Pause, Unpause, Stop };

struct AudioSettings {
  bool playOnCreate = false;
  bool loop = false;
  float volume = 1.0f;
};

// An audio source: state plus calls that the back end turns into sound.
class AudioSource final : public ui::Widget {
 public:
  AudioSource(engine::GameObject& owner, std::string clip, AudioSettings settings)
      : Widget(owner), clip_(std::move(clip)), settings_(settings) {}
  const std::string& clip() const { return clip_; }
  const AudioSettings& settings() const { return settings_; }
  bool playing() const { return playing_; }
  bool paused() const { return paused_; }
  void play();     // from the start
  void pause();    // keeps the position
  void unpause();  // goes on from it

 private:
  void send(AudioCall call, std::string_view traceName, bool changedState);
  std::string clip_;
  AudioSettings settings_;
  bool playing_ = false;
  bool paused_ = false;
};

class VideoPlayer;
using VideoEndHandler = std::function<void(VideoPlayer&)>;
using VideoErrorHandler = std::function<void(VideoPlayer&, std::string_view)>;

// A video player: it starts when its scene opens; the back end reports the end
// of playback and errors, which the engine delivers on the main thread.
class VideoPlayer final : public ui::Widget {
 public:
  VideoPlayer(engine::GameObject& owner, std::string clip)
      : Widget(owner), clip_(std::move(clip)) {}
  const std::string& clip() const { return clip_; }
  int onEndReached(VideoEndHandler h);
  int onError(VideoErrorHandler h);
  void removeEndReached(int token);
  void removeError(int token);
  void raiseEndReached();
  void raiseError(std::string_view message);
  bool finished() const { return finished_; }

 private:
  template <class H>
  struct Slot {
    int token;
    H handler;
  };
  std::string clip_;
  int nextToken_ = 1;
  bool finished_ = false;
  std::vector<Slot<VideoEndHandler>> ends_;
  std::vector<Slot<VideoErrorHandler>> errors_;
};

// What a back end does with media: the headless one records, the SDL one plays.
class MediaSink {
 public:
  virtual ~MediaSink() = default;
  virtual void audio(const AudioSource& source, AudioCall call) = 0;
  virtual void videoStart(VideoPlayer& player) = 0;
  virtual void videoStop(VideoPlayer& player) = 0;
};

}  // namespace ms::media
