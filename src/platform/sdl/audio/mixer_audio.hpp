#pragma once
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ids.hpp"
#include "platform/engine/media/media.hpp"
#include "platform/sdl/audio/streamed_loops.hpp"
#include "platform/sdl/core/mixer_library.hpp"
#include "platform/sdl/core/sdl_handles.hpp"
#include "platform/sdl/core/warnings.hpp"

namespace ms::sdl {

// Sound through SDL2_mixer: a short sound is one chunk on a channel of its
// own, a looping one (the music, the ambient loop) is streamed through the
// mixer's music hook (StreamedLoops) rather than decoded whole. Either way
// play restarts it and pause/unpause keep its place. Without an audio device
// the game goes on silently, and says so once. The device (and SDL2_mixer
// itself) opens at open(), which the game calls once its first frame is on
// screen, or at the first sound, whichever comes first.
class MixerAudio {
 public:
  MixerAudio(std::filesystem::path assetsDir, bool wanted, Warnings& warnings);
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio();

  // Opens the sound when it is wanted and not yet tried; cheap afterwards.
  void open();
  bool enabled() const { return static_cast<bool>(device_); }
  void call(const media::AudioSource& source, media::AudioCall call);
  void stopAll();

 private:
  void play(const media::AudioSource& source);
  bool stream(const media::AudioSource& source);
  Mix_Chunk* chunk(const std::string& clip);
  int channelFor(engine::ObjectId source);
  void release(engine::ObjectId source);

  void openDevice(const MixerLibrary& mixer);

  std::filesystem::path assetsDir_;
  Warnings& warnings_;
  bool wanted_;
  bool tried_ = false;
  const MixerLibrary* mixer_ = nullptr;  // once the device is open
  // Started in this order and stopped the other way, after the chunks go.
  Started<quitAudioSubsystem> audioSubsystem_;
  Started<quitMixer> decoders_;
  Started<closeMixerAudio> device_;
  std::map<std::string, ChunkHandle> chunks_;  // empty: missing, already reported
  std::vector<engine::ObjectId> channels_;     // channel -> its source; empty = free
  std::unique_ptr<StreamedLoops> loops_;
};

}  // namespace ms::sdl
