#include "platform/sdl/audio/loop_stream.hpp"

#include <cstdio>
#include <string>

#include "platform/settings/posix_file.hpp"
#include "platform/settings/printable.hpp"

namespace ms::sdl {
namespace {

constexpr int kDecodeBytes = 4096;  // one ov_read at most

}  // namespace

Result<std::unique_ptr<LoopStream>> LoopStream::open(const std::filesystem::path& path,
                                                     const DeviceFormat& device) {
  std::unique_ptr<LoopStream> s(new LoopStream());
  // Only a regular file: a named pipe would block here, a link to a device
  // would be read for ever.
  Result<settings::posix::ReadableFile> file = settings::posix::openRegularFile(path);
  if (!file) return fail("cannot read " + settings::printablePath(path) + ": " + file.error());
  FILE* stream = ::fdopen(file->fd(), "rb");
  if (!stream) return fail("cannot read " + settings::printablePath(path));
  file->release();  // the stream holds the descriptor now
  if (ov_open_callbacks(stream, &s->file_, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    std::fclose(stream);
    return fail("cannot read " + settings::printablePath(path) + " as Ogg Vorbis");
  }
  s->fileOpen_ = true;  // ov_clear closes the stream
  const vorbis_info* info = ov_info(&s->file_, -1);
  if (!info || info->channels <= 0 || info->rate <= 0 || ov_seekable(&s->file_) == 0) {
    return fail(path.string() + " declares no usable sound");
  }
  s->format_ = device.format;
  s->converter_.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                         static_cast<int>(info->rate), device.format,
                                         static_cast<Uint8>(device.channels), device.rate));
  if (!s->converter_) {
    return fail(std::string("cannot convert ") + path.string() + ": " + SDL_GetError());
  }
  s->decoded_.resize(kDecodeBytes);
  return s;
}

LoopStream::~LoopStream() {
  if (fileOpen_) ov_clear(&file_);
}

void LoopStream::rewind() {
  if (broken_) return;
  if (ov_pcm_seek(&file_, 0) != 0) broken_ = true;
  SDL_AudioStreamClear(converter_.get());
}

// One read of the decoder into the converter; at the end it seeks back to
// the start, so the next read carries on with the first sample.
bool LoopStream::decodeSome() {
  for (int attempt = 0; attempt < 2; ++attempt) {
    int section = 0;
    const long got = ov_read(&file_, reinterpret_cast<char*>(decoded_.data()), kDecodeBytes,
                             SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
    if (got > 0) {
      return SDL_AudioStreamPut(converter_.get(), decoded_.data(), static_cast<int>(got)) == 0;
    }
    if (got == OV_HOLE) continue;  // a gap in the data: read on
    if (got < 0 || ov_pcm_seek(&file_, 0) != 0) return false;
  }
  return false;  // an empty sound, or the start is damaged too
}

bool LoopStream::refill(int wanted) {
  while (SDL_AudioStreamAvailable(converter_.get()) < wanted) {
    if (!decodeSome()) return false;
  }
  return true;
}

void LoopStream::mixInto(Uint8* out, int len, int volume) {
  if (broken_ || len <= 0) return;
  if (!refill(len)) {
    broken_ = true;
    return;
  }
  mixed_.resize(static_cast<std::size_t>(len));
  const int got = SDL_AudioStreamGet(converter_.get(), mixed_.data(), len);
  if (got > 0) SDL_MixAudioFormat(out, mixed_.data(), format_, static_cast<Uint32>(got), volume);
}

}  // namespace ms::sdl
