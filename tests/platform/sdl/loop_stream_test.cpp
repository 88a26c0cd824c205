// The streamed loops must sound exactly like the file played over and over:
// no gap or click where it wraps, and a pause that keeps the place.
#include "platform/sdl/audio/loop_stream.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/audio/streamed_loops.hpp"

namespace ms::sdl {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

const fs::path kSounds = fs::path(MS_ASSETS_DIR) / "sounds";
const DeviceFormat kStereo{44100, AUDIO_S16SYS, 2};
constexpr int kFrameBytes = 4;  // two 16-bit channels

// The whole file decoded at once and converted to the device's format in
// one go, as SDL_mixer does for a chunk: what the loop must sound like.
Samples wholeFile(const fs::path& path) {
  OggVorbis_File f;
  if (ov_fopen(path.string().c_str(), &f) != 0) return {};
  const vorbis_info* info = ov_info(&f, -1);
  std::vector<char> pcm, buffer(4096);
  int section = 0;
  for (long got; (got = ov_read(&f, buffer.data(), 4096, 0, 2, 1, &section)) > 0;) {
    pcm.insert(pcm.end(), buffer.begin(), buffer.begin() + got);
  }
  SDL_AudioStream* convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                                static_cast<int>(info->rate), kStereo.format,
                                                static_cast<Uint8>(kStereo.channels), kStereo.rate);
  ov_clear(&f);
  Samples out;
  if (!convert) return out;
  SDL_AudioStreamPut(convert, pcm.data(), static_cast<int>(pcm.size()));
  SDL_AudioStreamFlush(convert);
  out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(convert)) / 2);
  SDL_AudioStreamGet(convert, out.data(), static_cast<int>(out.size() * 2));
  SDL_FreeAudioStream(convert);
  return out;
}

// `frames` of output mixed into silence, `step` frames a call (the device's
// buffer size), as the audio thread would ask for them.
template <class Mix>
Samples mixFrames(Mix&& mix, long frames, int step) {
  Samples out(static_cast<std::size_t>(frames) * 2, 0);
  for (long at = 0; at < frames; at += step) {
    const long n = std::min<long>(step, frames - at);
    mix(reinterpret_cast<Uint8*>(&out[static_cast<std::size_t>(at) * 2]),
        static_cast<int>(n * kFrameBytes));
  }
  return out;
}

// The reference played round and round from `from` (in frames), `frames` long.
Samples looped(const Samples& once, long from, long frames) {
  Samples out;
  const long length = static_cast<long>(once.size() / 2);
  for (long i = 0; i < frames; ++i) {
    const auto at = static_cast<std::size_t>((from + i) % length) * 2;
    out.push_back(once[at]);
    out.push_back(once[at + 1]);
  }
  return out;
}

TEST(LoopStreamTest, PlaysTheFileRoundAndRoundWithoutAGap) {
  struct Case {
    const char* file;
    int step;  // frames per device request
  };
  for (const Case c : {Case{"right.ogg", 1024}, Case{"wrong.ogg", 333}, Case{"right.ogg", 4096}}) {
    SCOPED_TRACE(std::string(c.file) + " step " + std::to_string(c.step));
    const Samples once = wholeFile(kSounds / c.file);
    ASSERT_GT(once.size(), 1000u);
    auto opened = LoopStream::open(kSounds / c.file, kStereo);
    ASSERT_TRUE(opened) << opened.error();
    LoopStream& stream = *opened.value();
    const long frames = static_cast<long>(once.size() / 2) * 5 / 2;  // two and a half rounds
    const Samples got = mixFrames(
        [&](Uint8* out, int len) { stream.mixInto(out, len, SDL_MIX_MAXVOLUME); }, frames, c.step);
    EXPECT_TRUE(got == looped(once, 0, frames)) << "the streamed loop differs from the file";
  }
}

TEST(LoopStreamTest, FilesThatCannotBeStreamedAreRefusedWithTheirName) {
  const fs::path notVorbis = fs::path(MS_ASSETS_DIR) / "fonts" / "SprintSans-Bold.ttf";
  for (const fs::path& path : {kSounds / "missing.ogg", notVorbis}) {
    const auto opened = LoopStream::open(path, kStereo);
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.error().find(path.filename().string()), std::string::npos) << opened.error();
  }
}

// Two loops share the one hook; pausing one silences it and it goes on later
// where it stopped; playing again starts over.
TEST(StreamedLoopsTest, PauseKeepsThePlaceAndPlayStartsOver) {
  const Samples once = wholeFile(kSounds / "right.ogg");
  ASSERT_FALSE(once.empty());
  StreamedLoops loops(kStereo);
  const engine::ObjectId music{1, 1}, other{2, 1};
  Result<> played = loops.play(music, kSounds / "right.ogg", 1.0f);
  ASSERT_TRUE(played) << played.error();
  auto mix = [&](long frames) {
    return mixFrames([&](Uint8* out, int len) { loops.mix(out, len); }, frames, 512);
  };
  EXPECT_TRUE(mix(3000) == looped(once, 0, 3000));
  loops.setPaused(music, true);
  EXPECT_TRUE(mix(5000) == Samples(10000, 0)) << "a paused loop is silent";
  loops.setPaused(music, false);
  EXPECT_TRUE(mix(3000) == looped(once, 3000, 3000)) << "it goes on where it stopped";
  played = loops.play(other, kSounds / "right.ogg", 1.0f);
  ASSERT_TRUE(played) << played.error();
  loops.setPaused(music, true);
  EXPECT_TRUE(mix(2000) == looped(once, 0, 2000)) << "only the other loop sounds";
  played = loops.play(music, kSounds / "right.ogg", 1.0f);
  ASSERT_TRUE(played) << played.error();
  loops.stop(other);
  EXPECT_FALSE(loops.has(other));
  EXPECT_TRUE(mix(2000) == looped(once, 0, 2000)) << "play again starts over, unpaused";
}

}  // namespace
}  // namespace ms::sdl
