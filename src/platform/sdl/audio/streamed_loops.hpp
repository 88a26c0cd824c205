#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/result.hpp"
#include "platform/engine/ids.hpp"
#include "platform/sdl/audio/loop_stream.hpp"

namespace ms::sdl {

// The game's looping sounds (the music and the ambient loop), streamed.
// SDL_mixer plays one music stream and has one hook for it; every loop here
// is mixed through that hook, each with its own volume and pause, while
// short sounds stay chunks on the mixer's channels. Calls come from the
// frame loop; mix() runs on the audio thread.
class StreamedLoops {
 public:
  explicit StreamedLoops(const DeviceFormat& device) : device_(device) {}
  StreamedLoops(const StreamedLoops&) = delete;
  StreamedLoops& operator=(const StreamedLoops&) = delete;
  ~StreamedLoops() = default;

  // Starts (or restarts) the source's loop; fails when the file cannot be
  // streamed.
  [[nodiscard]] Result<> play(engine::ObjectId source, const std::filesystem::path& file,
                              float volume);
  bool has(engine::ObjectId source);
  // Pause keeps the position; resume goes on from it.
  void setPaused(engine::ObjectId source, bool paused);
  void stop(engine::ObjectId source);
  void stopAll();

  // Adds every playing loop into `out` (`len` bytes, device format).
  void mix(Uint8* out, int len);
  // SDL_mixer's music hook: `self` is a StreamedLoops.
  static void hook(void* self, Uint8* stream, int len);

 private:
  struct Entry {
    engine::ObjectId source;
    std::unique_ptr<LoopStream> stream;
    int volume = SDL_MIX_MAXVOLUME;
    bool paused = false;
  };

  DeviceFormat device_;
  std::mutex mutex_;  // entries_ is shared with the audio thread
  std::vector<Entry> entries_;
};

}  // namespace ms::sdl
