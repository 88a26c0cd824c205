#include "platform/sdl/audio/mixer_audio.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/sdl/core/asset_limits.hpp"
#include "platform/sdl/core/sdl_error.hpp"

namespace ms::sdl {

MixerAudio::MixerAudio(std::filesystem::path assetsDir, bool wanted, Warnings& warnings)
    : assetsDir_(std::move(assetsDir)), warnings_(warnings), wanted_(wanted) {}

void MixerAudio::open() {
  if (tried_) return;
  tried_ = true;
  if (!wanted_) {
    warnings_.warn("sound is off (--no-audio): the game plays silently");
    return;
  }
  const Result<const MixerLibrary*> mixer = MixerLibrary::open();
  if (!mixer) {
    warnings_.warn("no sound, the game plays silently: " + mixer.error());
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    warnings_.warn(sdlError("no audio device, the game plays silently"));
    return;
  }
  audioSubsystem_.start();
  openDevice(*mixer.value());
}

void MixerAudio::openDevice(const MixerLibrary& mixer) {
  mixer.Mix_Init(MIX_INIT_OGG);
  decoders_.start();
  if (mixer.Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    warnings_.warn(std::string("no audio device, the game plays silently: ") + Mix_GetError());
    decoders_.stop();
    audioSubsystem_.stop();
    return;
  }
  device_.start();
  mixer_ = &mixer;
  channels_.resize(static_cast<std::size_t>(mixer.Mix_AllocateChannels(16)));
  DeviceFormat device;
  int channels = 0;
  if (mixer.Mix_QuerySpec(&device.rate, &device.format, &channels) != 0) {
    device.channels = channels;
    loops_ = std::make_unique<StreamedLoops>(device);
    mixer.Mix_HookMusic(&StreamedLoops::hook, loops_.get());
  }
}

// The chunks, the device, the decoders and the subsystem go after this, in
// the members' reverse order.
MixerAudio::~MixerAudio() {
  if (!device_) return;
  mixer_->Mix_HaltChannel(-1);
  mixer_->Mix_HookMusic(nullptr, nullptr);  // the audio thread lets go of the loops
  loops_.reset();
}

void MixerAudio::call(const media::AudioSource& source, media::AudioCall call) {
  open();
  if (!device_) return;
  const engine::ObjectId id = source.owner().id();
  if (call == media::AudioCall::Stop) {
    release(id);
    if (loops_) loops_->stop(id);
    return;
  }
  if (call == media::AudioCall::Play) {
    play(source);
    return;
  }
  if (loops_ && loops_->has(id)) {
    loops_->setPaused(id, call == media::AudioCall::Pause);
    return;
  }
  const auto it = std::find(channels_.begin(), channels_.end(), id);
  if (it == channels_.end()) return;  // never played: nothing to pause or resume
  const int channel = static_cast<int>(it - channels_.begin());
  if (call == media::AudioCall::Pause) {
    mixer_->Mix_Pause(channel);
  } else {
    mixer_->Mix_Resume(channel);
  }
}

void MixerAudio::play(const media::AudioSource& source) {
  if (source.settings().loop && stream(source)) return;
  Mix_Chunk* c = chunk(source.clip());
  if (!c) return;
  const int channel = channelFor(source.owner().id());
  const float volume = std::clamp(source.settings().volume, 0.0f, 1.0f);
  mixer_->Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  // Playing on the source's own channel replaces what it played: a restart.
  if (mixer_->Mix_PlayChannelTimed(channel, c, source.settings().loop ? -1 : 0, -1) < 0) {
    warnings_.warn("cannot play " + source.clip() + ": " + Mix_GetError());
  }
}

// A loop that cannot be streamed (not Ogg Vorbis) is played as a chunk; one
// past the size limit is left to the chunk loader, which refuses it aloud.
bool MixerAudio::stream(const media::AudioSource& source) {
  const std::filesystem::path path = assetsDir_ / source.clip();
  if (!loops_ || !soundWithinLimits(path)) return false;
  if (!loops_->play(source.owner().id(), path, source.settings().volume)) return false;
  release(source.owner().id());  // it may have played as a chunk before
  return true;
}

void MixerAudio::stopAll() {
  if (!device_) return;
  mixer_->Mix_HaltChannel(-1);
  if (loops_) loops_->stopAll();
  std::fill(channels_.begin(), channels_.end(), engine::ObjectId{});
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second.get();
  // Every sound is checked before it is decoded whole: a huge file, or a
  // small one holding hours of sound, would freeze the game or exhaust memory.
  Result<ChunkHandle> loaded = loadSoundWithinLimits(*mixer_, assetsDir_ / clip);
  if (!loaded) {
    warnings_.warn(loaded.error());
    chunks_.emplace(clip, nullptr);
    return nullptr;
  }
  return chunks_.emplace(clip, std::move(loaded).value()).first->second.get();
}

int MixerAudio::channelFor(engine::ObjectId source) {
  auto it = std::find(channels_.begin(), channels_.end(), source);
  if (it == channels_.end()) it = std::find(channels_.begin(), channels_.end(), engine::ObjectId{});
  if (it == channels_.end()) {
    const std::size_t had = channels_.size();
    channels_.resize(
        static_cast<std::size_t>(mixer_->Mix_AllocateChannels(static_cast<int>(had * 2))));
    it = channels_.begin() + static_cast<std::ptrdiff_t>(had);
  }
  *it = source;
  return static_cast<int>(it - channels_.begin());
}

void MixerAudio::release(engine::ObjectId source) {
  const auto it = std::find(channels_.begin(), channels_.end(), source);
  if (it == channels_.end()) return;
  mixer_->Mix_HaltChannel(static_cast<int>(it - channels_.begin()));
  *it = engine::ObjectId{};
}

}  // namespace ms::sdl
