#pragma once
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/result.hpp"
#include "platform/sdl/core/sdl_handles.hpp"

namespace ms::sdl {

// What the audio device plays: rate, sample format and channels.
struct DeviceFormat {
  int rate = 44100;
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 2;
};

// A looping Ogg Vorbis sound decoded a little at a time, as the device asks
// for it, instead of decoded whole into memory: half a minute of music is
// several megabytes of samples but a few hundred kilobytes of decoder. The
// loop is sample-exact (the decoder seeks back to the first sample the moment
// the last one is read), and the position only moves while it is mixed, so
// a paused loop goes on where it stopped.
class LoopStream {
 public:
  // Fails, saying why, when the file is missing or not Ogg Vorbis.
  [[nodiscard]] static Result<std::unique_ptr<LoopStream>> open(const std::filesystem::path& path,
                                                                const DeviceFormat& device);
  LoopStream(const LoopStream&) = delete;
  LoopStream& operator=(const LoopStream&) = delete;
  ~LoopStream();

  // Adds the next `len` bytes of the loop into `out` (device format) at
  // `volume` (0 to SDL_MIX_MAXVOLUME). A damaged file goes silent.
  void mixInto(Uint8* out, int len, int volume);
  // Back to the first sample.
  void rewind();

 private:
  LoopStream() = default;
  bool refill(int wanted);
  bool decodeSome();

  OggVorbis_File file_{};
  bool fileOpen_ = false;
  AudioStreamHandle converter_;
  SDL_AudioFormat format_ = AUDIO_S16SYS;
  std::vector<Uint8> decoded_, mixed_;
  bool broken_ = false;
};

}  // namespace ms::sdl
